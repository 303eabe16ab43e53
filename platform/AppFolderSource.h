#pragma once

#include <QString>

// Where the running program lives. Tests hand in a folder of their own.
class AppFolderSource
{
public:
    virtual ~AppFolderSource() = default;
    // The folder of the executable as the platform reports it.
    virtual QString applicationFolder() const = 0;
};
