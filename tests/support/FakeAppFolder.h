#pragma once

#include "platform/AppFolderSource.h"

// An application folder chosen by the test.
class FakeAppFolder : public AppFolderSource
{
public:
    explicit FakeAppFolder(QString folder = {}) : folder(std::move(folder)) {}
    QString applicationFolder() const override { return folder; }
    QString folder;
};
