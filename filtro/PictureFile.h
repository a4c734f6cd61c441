#pragma once

#include "filtro/WholeFile.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace filtro {

// The picture path of a command line: the arguments after the program's name joined by single
// blanks, so a path with blanks may be given without quote characters; quote characters that reach
// the program stay in the path. Empty when there are no arguments.
QString pathFromArguments(const QStringList& arguments);

enum class LoadFailure
{
    None,
    NotFound,   // no such file
    NotAFile,   // the path names something other than a regular file (kind says what)
    NotPicture, // the file is no picture the loader reads
    // A picture in a format the loader does not read (format names it; a JPEG's coding is in
    // jpegBits, jpegLossless and jpegHierarchical).
    Unsupported,
    TooLarge,     // the memory cannot hold the picture and the work on it
    Damaged,      // the bytes that carry the picture cannot hold the pixels its header states
    Cut,          // the file ends before the picture's data does: it was cut short
    DamagedData,  // the picture's data breaks off inside the file: some pixels cannot be read
    Changed,      // the file kept changing over several reads of it: another program is writing it
    BeyondReader, // larger than the reader of its format makes (format names it, mostPixels its most)
    // The file cannot be opened or read (detail: the system's words); noReadPermission where the
    // user may not read it.
    Unreadable,
};

struct LoadedPicture
{
    QImage image; // RGB32; null when failure is not None
    LoadFailure failure = LoadFailure::None;
    QString detail; // the loader's own words for the failure
    QSize size;     // the picture's size as it is shown (the file's orientation applied), where known
    qint64 needed = 0;    // TooLarge: the bytes the work on the picture needs at once
    qint64 available = 0; // TooLarge: the bytes the process may still take
    qint64 fileBytes = 0; // Damaged, Cut: the file's length
    qint64 dataBytes = 0; // Damaged: the bytes that carry the picture, the whole file where unknown
    QString format;       // Unsupported, BeyondReader: the format's name, from the file's content
    qint64 mostPixels = 0; // BeyondReader: the most pixels its reader makes
    // Cut: at least this many bytes are missing, never more than are; 0 where the format does not
    // tell, or the file ends in zeros (zeroBytes) where its data stops.
    qint64 missingBytes = 0;
    // Cut: the zero bytes the file ends in (kHoleBytes or more: a copy or download that stopped
    // left them), where its data stops before them; 0 otherwise.
    qint64 zeroBytes = 0;
    PathKind kind = PathKind::File; // NotAFile: what the path names
    bool noReadPermission = false;  // Unreadable: the user may not read the file
    int jpegBits = 0;               // Unsupported JPEG: its samples' bits
    bool jpegLossless = false;      // Unsupported JPEG: coded without loss
    bool jpegHierarchical = false;  // Unsupported JPEG: a hierarchy of frames
};

// What a path names, in words to tell the user: "una carpeta", "una tubería con nombre"...
QString pathKindWords(PathKind kind);

// Reads the picture at path in any format the platform's image readers know (JPEG, BMP, GIF, PNG,
// ICO, PPM, PGM, PBM, XPM, XBM...), turned and mirrored as its file's orientation says, so it is the
// picture the user sees, its colours converted from the file's colour profile to sRGB, so the pixels
// show what the picture shows. Transparency is dropped. A file that ends inside its picture data or
// before it (a copy or download cut short) is Cut, unread; so is one whose data lacks pixels by its
// decoder's account where the data runs out at the file's end, even where a tool closed it with the
// format's end; a file that lacks only its end opens where its data holds every pixel. A JPEG's data
// holds every pixel where its scans send every component and, without its own end-of-image marker,
// bring every coefficient to its last bit: one whose script never refines some coefficients opens
// with its marker and is Cut without it (no decoder tells it from a file cut at a scan's end). A
// file whose picture data ends within it too short for the pixels its header states (at the
// format's densest coding) is Damaged, unread; a JPEG whose data lacks pixels inside a file of its
// full length (a marker or a code where data should be, data that ends well before its marker, a
// run of zeros where the data ran out at its own marker) is DamagedData. A picture is read when the
// memory the process may still take holds its file and the whole work on it (workBytes), however
// large; otherwise it is TooLarge, unread. The file is read whole into memory, and read again to
// compare: where another program keeps writing it the load is Changed; where it cannot be read it is
// Unreadable. A path that names anything but a regular file (a folder, a named pipe, a device...)
// is NotAFile, never opened for reading; a link to a picture opens it. A JPEG, PNG or GIF that ends
// in kHoleBytes zeros or more is read up to them: its data stopping there is Cut; fewer zeros are
// its data. A JPEG of 12 bits, lossless or hierarchical is Unsupported.
LoadedPicture loadPicture(const QString& path);

// Writes image over path as a Windows bitmap, whatever the name's extension (over a link's file).
// The bitmap goes to a temporary file in the same folder that replaces the file only once it is
// complete, so a failed write leaves the earlier file as it was. Where path names anything but a
// regular file or nothing, nothing is written. Returns false with the reason in error.
bool saveBitmap(const QImage& image, const QString& path, QString& error);

} // namespace filtro
