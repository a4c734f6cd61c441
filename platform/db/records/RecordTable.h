#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <tuple>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlu::db {
class Connection;
}

// Tables described once as a list of columns, each bound to a member of a record,
// and moved between a table row and the records by that one list: the load, the
// save, the reset of the members and the tests all walk the same entries, so a
// column and its member cannot drift apart.
//
// A store declares its records as a group (RecordGroup), its table as a
// RecordTable over that group, and calls load() and save() with the key values:
//
//     using Group = RecordGroup<Cert, Client, Tech, Company>;
//     const RecordTable<Group> table{"Cert", {"IdProyecto"}, {
//         {"Fecha", &Cert::Fecha},                          // read and written
//         {"Via", &Client::Via, Use::Guarded},              // a Null keeps the member
//         {"Nova", &Cert::Nova, Use::Flag},                 // qint16 held as -1/0
//         {"Carnet", &Tech::carnet, Use::SaveOnly},         // written, never read
//         {"Poblacion", &Company::town, Use::LoadOnly},      // read, never written
//         Column<Group>::constant("PotEquivalent", QString()), // always written as given
//     }};
//     Group g{gCert, gClient, gTech, gCompany};
//     table.load(cn, g, {id});
//     table.save(cn, g, {id});
//
// A group of one record may be the record itself (RecordTable<ProyectoX>).
//
// An array member (a C array or std::array of one of the kinds below) is bound
// element by element: a column to one element, or a numbered run of columns
// Stem1 .. StemN to elements 0 .. N-1, the stem named apart from the member:
//
//         Column<Group>{"Tipus1", &Equips::Tipus, 0},       // element 0 alone
//         Column<Group>::numbered("Unitats", &Equips::Unitats, 7),        // Unitats1..7
//         Column<Group>::numbered("Tipo", &Calefa::TipoN, 15, Use::Guarded), // Tipo1..15
//
// A run stands in the list where its columns go and the table lays it out; a
// list built by code (interleaved stems, say) goes to the constructor taking a
// vector, with names made at run time (Column{QString, &R::array, element}).
// Only the bound elements are read, written and cleared; the others stay.
//
// Where the column bears its member's name, VORLU_COLUMN writes the name once, so
// the two cannot differ: VORLU_COLUMN(Cert, Via, Use::Guarded) is
// {"Via", &Cert::Via, Use::Guarded}.
// clang-format off
#define VORLU_COLUMN(Record, Member, ...) {#Member, &Record::Member __VA_OPT__(,) __VA_ARGS__}
// clang-format on

namespace vorlu::db::records {

// What a member holds, and so how a stored value converts into it on load (VB's
// conversions of FieldValue.h) and what the save writes.
enum class Kind : quint8
{
    Text,    // QString; CStr
    Integer, // qint16; CInt
    Flag,    // qint16 holding -1 or 0 (a Yes/No column); any nonzero is saved as -1
    Long,    // qint32; CLng
    Single,  // float; CSng
    Double,  // double; CDbl
    Boolean, // bool; CBool; saved as -1/0
};

// How a column takes part in load and save; entries combine with |.
enum class Use : quint8
{
    Always = 0,   // read and written; on load a Null is failure 94 and the member keeps its value
    Guarded = 1,  // on load a Null keeps the member, without a failure
    SaveOnly = 2, // written, never read
    LoadOnly = 4, // read, never written (a column that another entry writes)
    Flag = 8,     // the qint16 member is a Yes/No flag (Kind::Flag)
};

constexpr Use operator|(Use a, Use b)
{
    return Use(quint8(a) | quint8(b));
}
constexpr bool has(Use set, Use bit)
{
    return (quint8(set) & quint8(bit)) != 0;
}

// The outcome of a load.
enum class RowLoad : quint8
{
    One,     // exactly one row: its columns were copied
    None,    // no row: nothing copied
    Several, // more than one row: nothing copied
    Failed,  // the query failed (reported): nothing copied
};

namespace detail {

// A distinct address per record type, to tell which record an entry writes.
template <class T> inline constexpr char kRecordTag = 0;

template <class M> constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<M, QString>)
        return Kind::Text;
    else if constexpr (std::is_same_v<M, qint16>)
        return Kind::Integer;
    else if constexpr (std::is_same_v<M, qint32>)
        return Kind::Long;
    else if constexpr (std::is_same_v<M, float>)
        return Kind::Single;
    else if constexpr (std::is_same_v<M, double>)
        return Kind::Double;
    else if constexpr (std::is_same_v<M, bool>)
        return Kind::Boolean;
    else
        static_assert(sizeof(M) == 0, "a member must be QString, qint16, qint32, float, double or bool");
}

// What an array member holds and how many: C arrays and std::array.
template <class A> struct ArrayOf
{
    static constexpr bool value = false;
};
template <class E, std::size_t N> struct ArrayOf<E[N]>
{
    static constexpr bool value = true;
    using Element = E;
    static constexpr std::size_t size = N;
};
template <class E, std::size_t N> struct ArrayOf<std::array<E, N>>
{
    static constexpr bool value = true;
    using Element = E;
    static constexpr std::size_t size = N;
};

// Whether M is a member kind a column moves whole.
template <class M>
inline constexpr bool kScalar =
    std::is_same_v<M, QString> || std::is_same_v<M, qint16> || std::is_same_v<M, qint32> ||
    std::is_same_v<M, float> || std::is_same_v<M, double> || std::is_same_v<M, bool>;

// Ends the program when `element` is outside an array of `size` elements: a
// descriptor that binds a column past its array is a fault of the code.
void checkElement(const QString& column, int element, int size);

template <class T, class Group> T& recordOf(Group& group)
{
    if constexpr (std::is_same_v<T, Group>)
        return group;
    else
        return group.template get<T>();
}

} // namespace detail

// One column of a table and the member it moves to and from. The table keeps
// them type-erased; Column<Group> below makes them.
struct ColumnDef
{
    QString name;
    Kind kind = Kind::Text;
    Use use = Use::Always;
    // The record type's tag; nullptr for a constant column.
    const void* record = nullptr;
    // The member's address within a group; nullptr for a constant column.
    void* (*locate)(void* group, const ColumnDef& self) = nullptr;
    // The pointer to member, kept as bytes for locate.
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
    // What a constant column is always saved as.
    QVariant constantValue;
    // An array member: the element bound, and the array's size; -1 and 0 for a
    // whole member.
    int element = -1;
    int arraySize = 0;
    // A numbered run still to be laid out by its table: how many columns (name is
    // the stem); 0 for a column.
    int runCount = 0;

    bool isConstant() const { return locate == nullptr; }
    // Whether the column's member is one of record type T.
    template <class T> bool isMemberOf() const { return record == &detail::kRecordTag<T>; }
    bool loads() const { return !isConstant() && !has(use, Use::SaveOnly); }
    bool saves() const { return !has(use, Use::LoadOnly); }
    bool guarded() const { return has(use, Use::Guarded); }
    // The member's address in `group`, a Group of the table the column belongs to.
    void* address(void* group) const { return locate(group, *this); }
};

template <class Group> struct Column : ColumnDef
{
    // The column `name` bound to `member` of the group's record T.
    template <class T, class M>
    requires detail::kScalar<M> Column(const char* name, M T::*member, Use use = Use::Always)
        : Column(QString::fromUtf8(name), member, use)
    {
    }
    template <class T, class M>
    requires detail::kScalar<M> Column(QString name, M T::*member, Use use = Use::Always)
    {
        bind<T, M>(std::move(name), member, use);
        this->locate = [](void* group, const ColumnDef& self) -> void* {
            M T::*m;
            std::memcpy(&m, self.member, sizeof(m));
            return &(detail::recordOf<T>(*static_cast<Group*>(group)).*m);
        };
    }

    // The column `name` bound to element `element` (from 0) of the array `array`.
    template <class T, class A>
    requires detail::ArrayOf<A>::value Column(const char* name, A T::*array, int element,
                                              Use use = Use::Always)
        : Column(QString::fromUtf8(name), array, element, use)
    {
    }
    template <class T, class A>
    requires detail::ArrayOf<A>::value Column(QString name, A T::*array, int element, Use use = Use::Always)
    {
        using E = typename detail::ArrayOf<A>::Element;
        static_assert(detail::kScalar<E>,
                      "an array element must be QString, qint16, qint32, float, double or bool");
        bind<T, E>(std::move(name), array, use);
        this->element = element;
        this->arraySize = int(detail::ArrayOf<A>::size);
        detail::checkElement(this->name, element, this->arraySize);
        this->locate = [](void* group, const ColumnDef& self) -> void* {
            A T::*m;
            std::memcpy(&m, self.member, sizeof(m));
            return &(detail::recordOf<T>(*static_cast<Group*>(group)).*m)[self.element];
        };
    }

    // The numbered run stem1 .. stem`count`, column k bound to element
    // firstElement + k - 1 of `array`; the table lays out its columns where the
    // run stands in its list.
    template <class T, class A>
    requires detail::ArrayOf<A>::value static Column numbered(QString stem, A T::*array, int count,
                                                              Use use = Use::Always, int firstElement = 0)
    {
        Column c(std::move(stem), array, firstElement, use);
        c.runCount = count;
        detail::checkElement(c.name, firstElement + count - 1, c.arraySize);
        return c;
    }
    template <class T, class A>
    requires detail::ArrayOf<A>::value static Column numbered(const char* stem, A T::*array, int count,
                                                              Use use = Use::Always, int firstElement = 0)
    {
        return numbered(QString::fromUtf8(stem), array, count, use, firstElement);
    }

    // A column with no member, written as `value` at every save and never read.
    static Column constant(const char* name, const QVariant& value) { return Column(name, value); }

private:
    // Name, kind, use and the member pointer P of record T, whose values are M.
    template <class T, class M, class P> void bind(QString name, P T::*member, Use use)
    {
        static_assert(sizeof(member) <= sizeof(ColumnDef::member));
        this->name = std::move(name);
        this->kind = detail::kindOf<M>();
        // Use::Flag only means something for a qint16 member.
        Q_ASSERT(!has(use, Use::Flag) || (std::is_same_v<M, qint16>));
        if constexpr (std::is_same_v<M, qint16>)
            if (has(use, Use::Flag))
                this->kind = Kind::Flag;
        this->use = use;
        this->record = &detail::kRecordTag<T>;
        std::memcpy(this->member, &member, sizeof(member));
    }

    Column(const char* name, const QVariant& value)
    {
        this->name = QString::fromUtf8(name);
        this->kind = Kind::Text;
        this->use = Use::SaveOnly;
        this->constantValue = value;
    }
};

// The records a table writes into, held by reference: get<T>() gives the one of type T.
template <class... Rs> class RecordGroup
{
public:
    explicit RecordGroup(Rs&... records) : m_records(&records...) {}
    template <class T> T& get() const { return *std::get<T*>(m_records); }

private:
    std::tuple<Rs*...> m_records;
};

namespace detail {

// A prepared statement kept for the next call on the same connection. A cached
// statement keeps a closed connection's handle alive until the statement is made
// again for another connection or the table goes (SQLite closes it then), so a
// new connection never meets a statement of an old one.
class CachedStatement
{
public:
    CachedStatement() = default;
    ~CachedStatement();
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;

    // The statement for the connection, prepared when it has none yet; nullptr when
    // it cannot be prepared (the failure reported).
    sqlite3_stmt* get(Connection& cn, const QString& sql);
    void drop();

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace detail

// The untyped work of a RecordTable. Its statements are kept prepared between
// calls, so a table serves one thread.
class TableCore
{
public:
    TableCore(QString table, QStringList keys, std::vector<ColumnDef> columns);
    TableCore(const TableCore&) = delete;
    TableCore& operator=(const TableCore&) = delete;

    const QString& table() const { return m_table; }
    const QStringList& keys() const { return m_keys; }
    std::span<const ColumnDef> columns() const { return m_columns; }

    RowLoad load(Connection& cn, void* group, const QVariantList& key) const;
    bool save(Connection& cn, const void* group, const QVariantList& key) const;
    bool carrySaveOnly(Connection& cn, const QVariantList& from, const QVariantList& to) const;
    void clear(void* group, std::initializer_list<const void*> records) const;

    // The value a save writes for the column.
    static QVariant savedValue(const ColumnDef& column, const void* group);
    // Converts a stored value into the member as a load does; false (reported) when
    // it cannot, the member keeping its value. Null counts as a failure here.
    static bool assign(const ColumnDef& column, void* group, const QVariant& value);

private:
    enum class Fast
    {
        Done,
        Failed,   // reported
        FallBack, // the statement does not fit the table: nothing reported, nothing written
    };
    Fast saveFast(Connection& cn, const QVariantList& values) const;
    bool saveByColumn(Connection& cn, const void* group, const QVariantList& key) const;

    QString m_table;
    QStringList m_keys;
    std::vector<ColumnDef> m_columns;
    std::vector<QByteArray> m_names; // column names in UTF-8, to match the statement's
    QString m_select;
    QString m_update;
    QString m_insert;
    mutable detail::CachedStatement m_selectStatement;
    mutable detail::CachedStatement m_updateStatement;
    mutable detail::CachedStatement m_insertStatement;
};

// A table described by its columns over the records of Group.
template <class Group> class RecordTable
{
public:
    // `keys`: the key columns, set from the key values on every save and matched on
    // load; they have no entry of their own.
    // Numbered runs among the columns are laid out where they stand.
    RecordTable(QString table, QStringList keys, std::initializer_list<Column<Group>> columns)
        : m_core(std::move(table), std::move(keys), std::vector<ColumnDef>(columns.begin(), columns.end()))
    {
    }
    // A column list built by code.
    RecordTable(QString table, QStringList keys, const std::vector<Column<Group>>& columns)
        : m_core(std::move(table), std::move(keys), std::vector<ColumnDef>(columns.begin(), columns.end()))
    {
    }

    const QString& table() const { return m_core.table(); }
    const QStringList& keys() const { return m_core.keys(); }
    std::span<const ColumnDef> columns() const { return m_core.columns(); }

    // Reads the row whose keys equal `key` ("SELECT * FROM table WHERE k = ?").
    // With exactly one row, every loaded column is copied into its member in list
    // order: a guarded Null is skipped; an unguarded Null (94), a value that does
    // not convert (13, 6) and a column the table lacks (3265) are reported and
    // leave the member as it was, and the copying goes on. With no row or several,
    // nothing is copied and nothing reported. Failures go to the innermost
    // ErrorScope; nothing is shown.
    RowLoad load(Connection& cn, Group& group, const QVariantList& key) const
    {
        return m_core.load(cn, &group, key);
    }

    // Writes the key columns and every saved column into the first row whose keys
    // equal `key`, adding the row when there is none. When the table lacks a
    // column, the others are still written and the lack is reported. Gives false
    // when anything failed (reported into the innermost ErrorScope).
    bool save(Connection& cn, const Group& group, const QVariantList& key) const
    {
        return m_core.save(cn, &group, key);
    }

    // Copies the columns saves write but loads never read (constants aside) from
    // the row whose keys equal `from` into the row whose keys equal `to`, so a
    // copy of a stored row keeps them as stored. True when nothing failed (a
    // table without such columns does nothing).
    bool carrySaveOnly(Connection& cn, const QVariantList& from, const QVariantList& to) const
    {
        return m_core.carrySaveOnly(cn, from, to);
    }

    // Gives every member of the records Rs that a column of the table is bound to
    // its empty value: empty text, 0, false; of an array, only the bound elements.
    template <class... Rs> void clear(Group& group) const
    {
        m_core.clear(&group, {&detail::kRecordTag<Rs>...});
    }

    // The value save() writes for the column.
    QVariant value(const ColumnDef& column, const Group& group) const
    {
        return TableCore::savedValue(column, &group);
    }
    // Puts a stored value into the column's member as load() converts it.
    bool assign(const ColumnDef& column, Group& group, const QVariant& value) const
    {
        return TableCore::assign(column, &group, value);
    }

private:
    TableCore m_core;
};

} // namespace vorlu::db::records
