#include "filtro/PictureFile.h"

#include "filtro/PictureMemory.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace filtro {

QString pathFromArguments(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

LoadedPicture loadPicture(const QString& path)
{
    LoadedPicture loaded;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        loaded.failure = LoadFailure::NotFound;
        return loaded;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        loaded.failure = LoadFailure::NotPicture;
        loaded.detail = reader.errorString();
        return loaded;
    }
    loaded.image = copyPicture(image);
    if (loaded.image.isNull()) {
        loaded.failure = LoadFailure::NotPicture;
        loaded.detail = QStringLiteral("Not enough memory");
    }
    return loaded;
}

bool saveBitmap(const QImage& image, const QString& path, QString& error)
{
    // No direct-write fallback: where no temporary file can be made beside the picture, the save
    // fails rather than truncate the picture in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image)) {
        error = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace filtro
