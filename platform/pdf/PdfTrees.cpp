#include "platform/pdf/PdfTrees.h"

#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <vector>

namespace vorlu::pdf {

namespace {

// One inner node on the way down: its kids and how far through them.
struct Level
{
    QPDFObjectHandle node;
    QPDFObjectHandle kids;
    int next = 0;
    long long leaves = 0;
};

std::string objectOf(QPDFObjectHandle node)
{
    return node.isIndirect() ? "object " + node.getObjGen().unparse(' ') : std::string();
}

TreeFault faultAt(QPDF& doc, TreeFault::Kind kind, QPDFObjectHandle node, const std::string& message)
{
    return TreeFault(kind, QPDFExc(qpdf_e_damaged_pdf, doc.getFilename(), objectOf(node), 0, message).what());
}

// Walks the tree under `root` depth first with a stack of its own. A node with
// /Kids is inner, any other a leaf; an inner node is entered once. Calls
// tooDeep(node) for an inner node deeper than `maxDepth` levels and stops
// there; met(kid) for every kid met; left(node, leaves) as each inner node is
// done with, with the leaves under it.
template <typename TooDeep, typename Met, typename Left>
void walkTree(QPDFObjectHandle root, int maxDepth, TooDeep tooDeep, Met met, Left left)
{
    std::set<QPDFObjGen> entered;
    std::vector<Level> path;
    const auto enter = [&](QPDFObjectHandle node) {
        if (node.isIndirect() && !entered.insert(node.getObjGen()).second)
            return false;
        if (int(path.size()) == maxDepth) {
            tooDeep(node);
            return false;
        }
        path.push_back({node, node.getKey("/Kids")});
        return true;
    };
    if (!root.isDictionary() || !root.hasKey("/Kids") || !enter(root))
        return;
    while (!path.empty()) {
        Level& level = path.back();
        if (level.kids.isArray() && level.next < level.kids.getArrayNItems()) {
            QPDFObjectHandle kid = level.kids.getArrayItem(level.next++);
            met(kid);
            if (!kid.isDictionary() || !kid.hasKey("/Kids"))
                ++level.leaves;
            else
                enter(kid);
            continue;
        }
        const Level done = level;
        path.pop_back();
        left(done.node, done.leaves);
        if (!path.empty())
            path.back().leaves += done.leaves;
    }
}

// `above`: levels walked above the tree's own root.
template <typename Met>
void requireShallow(QPDF& doc, QPDFObjectHandle root, int above, TreeFault::Kind kind,
                    const std::string& tree, Met met)
{
    walkTree(
        root, kMaxTreeDepth + above,
        [&](QPDFObjectHandle node) {
            throw faultAt(doc, kind, node,
                          tree + " nests more than " + std::to_string(kMaxTreeDepth) + " levels deep");
        },
        met, [](QPDFObjectHandle, long long) {});
}

void metNothing(QPDFObjectHandle)
{
}

} // namespace

void requireShallowPageTree(QPDF& doc)
{
    QPDFObjectHandle root = doc.getRoot().getKey("/Pages");
    std::set<QPDFObjGen> met;
    if (root.isIndirect())
        met.insert(root.getObjGen());
    requireShallow(doc, root, 0, TreeFault::Kind::DeepPages, "page tree", [&](QPDFObjectHandle kid) {
        if (kid.isIndirect() && !met.insert(kid.getObjGen()).second)
            throw faultAt(doc, TreeFault::Kind::LoopedPages, kid,
                          "page tree: node or page reached more than once, a loop");
    });
}

void requireCountedPageTree(QPDF& doc)
{
    walkTree(
        doc.getRoot().getKey("/Pages"), kMaxTreeDepth, [](QPDFObjectHandle) {}, metNothing,
        [&](QPDFObjectHandle node, long long pages) {
            QPDFObjectHandle count = node.getKey("/Count");
            if (count.isInteger() && count.getIntValue() == pages)
                return;
            const std::string claimed =
                count.isInteger() ? std::to_string(count.getIntValue()) : count.unparse();
            throw faultAt(doc, TreeFault::Kind::Miscounted, node,
                          "page tree node: /Count is " + claimed + ", but " + std::to_string(pages) +
                              (pages == 1 ? " page is" : " pages are") + " found under it");
        });
}

void requireShallowFieldTree(QPDF& doc)
{
    // Poppler also climbs a field's /Parent links, one call a link, for what it
    // inherits: no field or widget met has more than kMaxTreeDepth above it.
    const auto parentsWithin = [&](QPDFObjectHandle node) {
        if (!node.isDictionary())
            return;
        std::set<QPDFObjGen> climbed;
        int above = 0;
        for (QPDFObjectHandle up = node.getKey("/Parent"); up.isDictionary(); up = up.getKey("/Parent")) {
            if (up.isIndirect() && !climbed.insert(up.getObjGen()).second)
                return;
            if (++above > kMaxTreeDepth)
                throw faultAt(doc, TreeFault::Kind::DeepFields, node,
                              "form field has more than " + std::to_string(kMaxTreeDepth) +
                                  " levels of /Parent");
        }
    };
    for (QPDFObjectHandle page : doc.getAllPages()) {
        QPDFObjectHandle annots = page.getKey("/Annots");
        if (annots.isArray())
            for (QPDFObjectHandle annot : annots.aitems())
                parentsWithin(annot);
    }
    // The form's /Fields is a list of roots: walked as the kids of one node above them.
    QPDFObjectHandle form = doc.getRoot().getKey("/AcroForm");
    if (!form.isDictionary() || !form.getKey("/Fields").isArray())
        return;
    QPDFObjectHandle top = QPDFObjectHandle::newDictionary();
    top.replaceKey("/Kids", form.getKey("/Fields"));
    requireShallow(doc, top, 1, TreeFault::Kind::DeepFields, "form field tree", parentsWithin);
}

void requireShallowReferences(QPDFObjectHandle page, std::set<QPDFObjGen>& copied)
{
    // One call of the library's copy: the object and the values under it still to follow.
    struct Call
    {
        QPDFObjectHandle object;
        std::vector<QPDFObjectHandle> values;
        size_t next = 0;
    };
    std::set<QPDFObjGen> onPath;
    std::vector<Call> path;
    const auto call = [&](QPDFObjectHandle object, bool top) {
        if (int(path.size()) == kMaxReferenceDepth) {
            QPDFObjectHandle at = object;
            for (auto it = path.rbegin(); !at.isIndirect() && it != path.rend(); ++it)
                at = it->object;
            throw TreeFault(TreeFault::Kind::DeepReferences,
                            QPDFExc(qpdf_e_damaged_pdf, page.getOwningQPDF()->getFilename(), objectOf(at), 0,
                                    "references nest more than " + std::to_string(kMaxReferenceDepth) +
                                        " levels deep under page object " + page.getObjGen().unparse(' '))
                                .what());
        }
        if (object.isPagesObject())
            return;
        if (object.isIndirect()) {
            const QPDFObjGen og = object.getObjGen();
            if (onPath.count(og))
                return;
            // A page already met as another page's reference is copied whole when its turn comes.
            const bool fresh = copied.insert(og).second;
            if (!top && (!fresh || object.isPageObject()))
                return;
            onPath.insert(og);
        }
        Call c{object, {}};
        if (object.isArray()) {
            c.values = object.getArrayAsVector();
        } else if (object.isDictionary()) {
            for (const std::string& key : object.getKeys())
                c.values.push_back(object.getKey(key));
        } else if (object.isStream()) {
            c.values.push_back(object.getDict());
        }
        path.push_back(std::move(c));
    };
    call(page, true);
    while (!path.empty()) {
        Call& c = path.back();
        if (c.next < c.values.size()) {
            call(c.values[c.next++], false);
            continue;
        }
        if (c.object.isIndirect())
            onPath.erase(c.object.getObjGen());
        path.pop_back();
    }
}

} // namespace vorlu::pdf
