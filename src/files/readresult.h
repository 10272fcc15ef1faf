#pragma once
// The outcome of reading one of the program's files: the record, or why not.

#include <utility>

#include "core/errors.h"

namespace kavelo {

enum class ReadStatus {
    Done,
    WrongMarker,  // the file is not of this kind (its first value differs)
    Failed,       // missing, unreadable, too short, or a value that does not convert
};

template <typename T>
struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    T value{};    // Done: the record
    Error error;  // Failed: the catalogue entry

    bool ok() const { return status == ReadStatus::Done; }
    static ReadResult done(T v) { return {ReadStatus::Done, std::move(v), {}}; }
    static ReadResult wrongMarker() { return {ReadStatus::WrongMarker, {}, {}}; }
    static ReadResult failed(Error e) { return {ReadStatus::Failed, {}, std::move(e)}; }
};

}  // namespace kavelo
