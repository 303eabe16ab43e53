#pragma once

#include "core/errors/AppError.h"
#include "core/errors/ClassicError.h"

#include <new>
#include <utility>

// The error trap of a procedure: runs `work`; an AppError it throws, or
// running out of memory, goes to `report` instead of the caller. Returns
// true when the work ran to its end.
template <typename Work, typename Report>
bool trapErrors(Work &&work, Report &&report)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const AppError &error) {
        std::forward<Report>(report)(error);
    } catch (const std::bad_alloc &) {
        std::forward<Report>(report)(classicError(ErrorNumber::OutOfMemory));
    }
    return false;
}
