#pragma once

#include <QByteArray>
#include <QString>

// Folder trees whose paths outgrow what the system takes as one path, made and
// read by folder handles, and entries that resist their removal.
namespace vorlu::test {

// Makes `nivells` folders named `nom`, each inside the one before, under
// `arrel` (made first when missing), and a file "f" with those bytes in the
// deepest when they are not null. Its path from the root: "nom/nom/.../f".
bool ferArbreLlarg(const QString& arrel, const QString& nom, int nivells, const QByteArray& fitxer = {});

// Whether `arrel` still names anything; with `relatiu`, whether the entry
// `relatiu` under it does (reached by handles, so any length).
bool existeix(const QString& arrel, const QString& relatiu = {});

// Renames `origen` to `relatiu` under `arrel` (its folder reached by handles),
// and back.
bool moureDins(const QString& origen, const QString& arrel, const QString& relatiu);
bool moureFora(const QString& arrel, const QString& relatiu, const QString& desti);

// An entry that cannot be removed while it lives: the file `relatiu` under
// `arrel` (reached by handles, so any length) made immutable when the program
// runs as root, its folder without write permission otherwise. ok() is false
// when the file system allows neither; the entry is removable again once this
// goes.
class EntradaFixada
{
public:
    EntradaFixada(const QString& arrel, const QString& relatiu);
    ~EntradaFixada();
    EntradaFixada(const EntradaFixada&) = delete;
    EntradaFixada& operator=(const EntradaFixada&) = delete;

    bool ok() const { return m_fd >= 0; }

private:
    int m_fd = -1;   // the file when immutable, its folder otherwise
    bool m_immutable = false;
};

} // namespace vorlu::test
