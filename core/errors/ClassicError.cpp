/*
 * Maps error numbers to the descriptions users of the platform know, translated in the
 * "ClassicError" context. classicError wraps a number and its text in an AppError ready to throw.
 */
#include "core/errors/ClassicError.h"

#include <QCoreApplication>

QString classicErrorDescription(int number)
{
    // Each listed number has its own case. Any other number falls to the generic text at the end,
    // including ErrorNumber values without a case here such as LoadingLibrary or InvalidPicture.
    switch (number) {
    case ErrorNumber::InvalidArgument:
        return QCoreApplication::translate("ClassicError", "Invalid procedure call or argument");
    case ErrorNumber::Overflow:
        return QCoreApplication::translate("ClassicError", "Overflow");
    case ErrorNumber::OutOfMemory:
        return QCoreApplication::translate("ClassicError", "Out of memory");
    case ErrorNumber::SubscriptOutOfRange:
        return QCoreApplication::translate("ClassicError", "Subscript out of range");
    case ErrorNumber::TypeMismatch:
        return QCoreApplication::translate("ClassicError", "Type mismatch");
    case ErrorNumber::BadFileName:
        return QCoreApplication::translate("ClassicError", "Bad file name or number");
    case ErrorNumber::FileNotFound:
        return QCoreApplication::translate("ClassicError", "File not found");
    case ErrorNumber::DeviceIO:
        return QCoreApplication::translate("ClassicError", "Device I/O error");
    case ErrorNumber::PermissionDenied:
        return QCoreApplication::translate("ClassicError", "Permission denied");
    case ErrorNumber::PathFileAccess:
        return QCoreApplication::translate("ClassicError", "Path/File access error");
    case ErrorNumber::PathNotFound:
        return QCoreApplication::translate("ClassicError", "Path not found");
    case ErrorNumber::ObjectNotSet:
        return QCoreApplication::translate("ClassicError", "Object variable or With block variable not set");
    case ErrorNumber::InvalidUseOfNull:
        return QCoreApplication::translate("ClassicError", "Invalid use of Null");
    default:
        return QCoreApplication::translate("ClassicError", "Application-defined or object-defined error");
    }
}

AppError classicError(int number)
{
    // The description is looked up from the same number, so number and text agree. An unlisted
    // number keeps its own value alongside the generic text.
    return AppError(number, classicErrorDescription(number));
}
