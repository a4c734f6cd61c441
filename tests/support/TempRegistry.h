#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace vorlu::test {

// A fresh, empty registry tree in a temporary directory, set as VORLU_REGISTRY
// for the fixture's lifetime; the earlier value comes back afterwards.
class TempRegistry
{
public:
    // The two uninstall keys as folders under the tree's root.
    static inline const QString kUninstall1 =
        QStringLiteral("HKEY_LOCAL_MACHINE/SOFTWARE/WOW6432Node/Microsoft/Windows/CurrentVersion/Uninstall");
    static inline const QString kUninstall2 =
        QStringLiteral("HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft/Windows/CurrentVersion/Uninstall");

    TempRegistry();
    ~TempRegistry();
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    QString root() const { return m_dir.path(); }
    // Writes root/relativePath (folders made as needed) and gives its path.
    QString write(const QString& relativePath, const QByteArray& bytes) const;
    // Writes the entry folder/name.ini with the values under [REG_SZ].
    QString entry(const QString& folder, const QString& name,
                  const QList<QPair<QString, QString>>& values) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
    bool m_had = false;
};

} // namespace vorlu::test
