#pragma once

#include "platform/AppFolderSource.h"

#include <QCoreApplication>

// The folder of the running executable.
class QtAppFolderSource : public AppFolderSource
{
public:
    QString applicationFolder() const override { return QCoreApplication::applicationDirPath(); }
};
