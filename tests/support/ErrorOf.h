#pragma once

#include "core/errors/AppError.h"

#include <QString>

#include <functional>

// Runs work and returns the AppError it throws; a number of -1 when none.
inline AppError errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const AppError &error) {
        return error;
    }
    return AppError(-1, QStringLiteral("no error"));
}
