#pragma once

#include <cstdint>

// The stream in which kartavia-jetread hands one table of a Jet file to the
// viewer. All numbers are little-endian; a text or a byte string is a
// 32-bit length followed by its bytes, texts in UTF-8.
//
//   Magic
//   TableRecord, name, column count, then per column: Jet type (1 byte), name
//   RowRecord, then per column: a value tag and its value   (once per row)
//   EndRecord
// or, at any point after Magic: ErrorRecord, ErrorKind (32 bits), message.
namespace JetStream {

inline constexpr char Magic[4] = {'K', 'J', 'R', '1'};

enum Record : unsigned char {
    TableRecord = 'T',
    RowRecord = 'R',
    EndRecord = 'E',
    ErrorRecord = 'X',
};

enum ValueTag : unsigned char {
    NullValue = 0,
    IntegerValue = 1,  // 64-bit signed
    RealValue = 2,     // IEEE double; a Single widened exactly, a date as days from 1899-12-30
    CurrencyValue = 3, // 64-bit signed count of ten-thousandths
    TextValue = 4,
    BytesValue = 5,
};

enum class ErrorKind : std::uint32_t {
    Usage = 1,
    NotJet = 2,
    Damaged = 3,
    NoSuchTable = 4,
};

} // namespace JetStream
