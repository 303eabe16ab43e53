// The plain text form of column values of every kind under every type code.
#include "core/data/DaoType.h"
#include "core/data/engine/PlainText.h"
#include "fuzz/FuzzSupport.h"

#include <QVariant>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // Byte 0 gives a type code from 0 to 19, and byte 1 picks the QVariant's form from 0 to 4.
    const int type = int(data[0] % 20);
    const uint8_t kind = data[1] % 5;
    data += 2;
    size -= 2;
    QVariant value;
    switch (kind) {
    case 0: {
        double number = 0;
        // Copies at most eight bytes into a zeroed number, so a shorter input leaves the high
        // bytes zero.
        std::memcpy(&number, data, std::min(size, sizeof number));
        value = number;
        break;
    }
    case 1: {
        qlonglong number = 0;
        std::memcpy(&number, data, std::min(size, sizeof number));
        value = number;
        break;
    }
    case 2:
        value = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
        break;
    case 3:
        value = FuzzSupport::bytesOf(data, size);
        break;
    // Kind 4 leaves the QVariant null, covering null values under every type code.
    default:
        break; // Null
    }
    plainTextForm(value, type);
    return 0;
}
