#pragma once

#include <QIdentityProxyModel>

namespace vorlu {

// The file dialogs' model as the program's locale writes it: a file's size and
// date in the default locale's form (QLocale()), where the file system model
// writes them in the system's, whatever LANG the program was started with.
// The first column's title keeps one blank picture for the whole run, where the
// file system model makes a new one at each call and the header's painting
// would keep a copy of each in the pixmap cache.
// Stands between a QFileDialog and its QFileSystemModel (QFileDialog::setProxyModel).
class LocaleFileModel final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

} // namespace vorlu
