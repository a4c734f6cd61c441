#include "platform/dialogs/qt/LocaleFileModel.h"

#include <QFileSystemModel>
#include <QLocale>

namespace vorlu {

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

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
