#include "core/files/JpegStructure.h"

namespace {

constexpr unsigned char Marker = 0xFF;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char EndOfImage = 0xD9;
constexpr unsigned char StartOfScan = 0xDA;
constexpr unsigned char Temporary = 0x01;

unsigned byteAt(QByteArrayView bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

bool standsAlone(unsigned marker)
{
    return marker == StartOfImage || marker == Temporary || (marker >= 0xD0 && marker <= 0xD7);
}

// Frame headers: SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(unsigned marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The position of the next marker after entropy-coded data that begins at
// `at`: a 0xFF that is neither a stuffed zero nor a restart marker.
qsizetype afterEntropyData(QByteArrayView bytes, qsizetype at)
{
    while (at + 1 < bytes.size()) {
        if (byteAt(bytes, at) == Marker) {
            const unsigned next = byteAt(bytes, at + 1);
            if (next != 0x00 && next != Marker && !(next >= 0xD0 && next <= 0xD7))
                return at;
        }
        ++at;
    }
    return bytes.size();
}

} // namespace

JpegStructure JpegStructure::of(QByteArrayView bytes)
{
    JpegStructure structure;
    if (bytes.size() < 4 || byteAt(bytes, 0) != Marker || byteAt(bytes, 1) != StartOfImage)
        return structure;
    bool haveFrame = false;
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (byteAt(bytes, at) != Marker) {
            // Stray bytes between segments: decoders skip to the next marker.
            ++at;
            continue;
        }
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == Marker) { // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == EndOfImage)
            break;
        if (standsAlone(marker))
            continue;
        if (at + 2 > bytes.size())
            break;
        const qsizetype length = qsizetype(byteAt(bytes, at) << 8 | byteAt(bytes, at + 1));
        if (length < 2)
            break;
        if (isFrameHeader(marker) && !haveFrame && at + 7 <= bytes.size()) {
            haveFrame = true;
            structure.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            structure.height = int(byteAt(bytes, at + 3) << 8 | byteAt(bytes, at + 4));
            structure.width = int(byteAt(bytes, at + 5) << 8 | byteAt(bytes, at + 6));
        }
        at += length;
        if (marker == StartOfScan) {
            ++structure.scans;
            at = afterEntropyData(bytes, at);
        }
    }
    structure.valid = haveFrame;
    return structure;
}
