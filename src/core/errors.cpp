/*
 * Maps catalogue codes to their numbers and Swedish descriptions, and maps system errno values
 * onto the nearest code. makeError builds each Error from a code through errorDescription, so its
 * number and text match. errorFromErrno and Error::bracketed build on that.
 */
#include "core/errors.h"

#include <cerrno>

namespace kavelo {

std::string Error::bracketed() const {
    // Example: FileNotFound gives "[53] " followed by its description.
    return "[" + std::to_string(number) + "] " + description;
}

std::string errorDescription(int number) {
    // The int is cast to the enum so the switch can name the known codes; any other number, such
    // as 0 or 1000, falls through to the generic description.
    switch (static_cast<ErrorCode>(number)) {
        case ErrorCode::InvalidArgument:
            return "Ogiltigt proceduranrop eller argument";
        case ErrorCode::Overflow:
            return "Spill";
        case ErrorCode::DivisionByZero:
            return "Division med noll";
        case ErrorCode::TypeMismatch:
            return "Typerna stämmer inte överens";
        case ErrorCode::FileNotFound:
            return "Filen hittades inte";
        case ErrorCode::DeviceIoError:
            return "I/O-fel på enheten";
        case ErrorCode::FileTooLarge:
            return "Filen är för stor";
        case ErrorCode::DiskFull:
            return "Disken är full";
        case ErrorCode::InputPastEnd:
            return "Indata efter filslut";
        case ErrorCode::PermissionDenied:
            return "Åtkomst nekad";
        case ErrorCode::PathFileAccessError:
            return "Fel vid åtkomst av sökväg/fil";
        case ErrorCode::PathNotFound:
            return "Sökvägen hittades inte";
        case ErrorCode::PrinterError:
            return "Skrivarfel";
    }
    return "Programdefinierat fel";
}

Error makeError(ErrorCode code) {
    const int number = static_cast<int>(code);
    return Error{number, errorDescription(number)};
}

Error errorFromErrno(int systemError) {
    switch (systemError) {
        case ENOENT:
            return makeError(ErrorCode::FileNotFound);
        case ENOTDIR:
            return makeError(ErrorCode::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS:
        case EBUSY:
            return makeError(ErrorCode::PermissionDenied);
        case ENOSPC:
        case EDQUOT:
            return makeError(ErrorCode::DiskFull);
        case EFBIG:
            return makeError(ErrorCode::FileTooLarge);
        case EIO:
            return makeError(ErrorCode::DeviceIoError);
        default:
            // Any errno not listed above, including 0, falls back to PathFileAccessError (75).
            return makeError(ErrorCode::PathFileAccessError);
    }
}

}  // namespace kavelo
