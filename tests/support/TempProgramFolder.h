#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vorlu::test {

// A fresh, empty program folder in a temporary directory, set as VORLU_HOME for
// the fixture's lifetime; the earlier value comes back afterwards.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const { return m_dir.path(); }
    // path() + "/" + name
    QString file(const QString& name) const;
    // Writes a file (bytes as given) into the folder and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    bool m_hadHome = false;
};

} // namespace vorlu::test
