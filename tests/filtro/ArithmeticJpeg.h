#pragma once

#include <QByteArray>

// The JPEG file jpeg coded again with arithmetic coding, its coefficients kept as they are (a
// lossless recompression); empty when it cannot be done.
QByteArray arithmeticJpeg(const QByteArray& jpeg);

// The JPEG file jpeg coded again with a restart marker after every rows rows of blocks, its
// coefficients kept as they are; empty when it cannot be done.
QByteArray restartJpeg(const QByteArray& jpeg, int rows);
