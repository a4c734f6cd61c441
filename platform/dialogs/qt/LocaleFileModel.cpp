#include "platform/dialogs/qt/LocaleFileModel.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QImage>
#include <QLocale>
#include <QPixmap>

namespace vorlu {

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The blank title picture kept for the run, dropped with the application.
QPixmap& titolEnBlanc()
{
    static QPixmap* kept = nullptr;
    if (!kept) {
        kept = new QPixmap;
        qAddPostRoutine([] {
            delete kept;
            kept = nullptr;
        });
    }
    return *kept;
}

} // namespace

QVariant LocaleFileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant shown = QIdentityProxyModel::headerData(section, orientation, role);
    if (role != Qt::DecorationRole || shown.typeId() != QMetaType::QImage)
        return shown;
    const QImage image = shown.value<QImage>();
    QPixmap& kept = titolEnBlanc();
    if (kept.isNull() || kept.toImage() != image)
        kept = QPixmap::fromImage(image);
    return kept;
}

QVariant LocaleFileModel::data(const QModelIndex& index, int role) const
{
    const QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || (role != Qt::DisplayRole && role != Qt::EditRole) || shown.toString().isEmpty())
        return shown;
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case kSizeColumn:
        return QLocale().formattedDataSize(files->size(source));
    case kDateColumn:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        return shown;
    }
}

} // namespace vorlu
