#pragma once

#include <QByteArrayView>

// What a JPEG file's markers say about the work of decoding it, read without
// decoding anything: the frame's size and the number of scans. A progressive
// decoder passes over the whole frame once per scan, so a small file that
// repeats one scan thousands of times costs minutes of decoding.
struct JpegStructure
{
    bool valid = false; // a start-of-image marker and a frame header were found
    bool progressive = false;
    int width = 0;
    int height = 0;
    qint64 scans = 0;

    static JpegStructure of(QByteArrayView bytes);
};
