#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <stdexcept>
#include <string>

// The trees of a PDF file that the libraries walk by calling themselves once a
// level: the page tree (qpdf), the form's field tree (Poppler) and the objects
// a page refers to, as qpdf copies them into another document.
namespace vorlu::pdf {

// The most levels either tree may nest, its root the first. Writers keep both
// shallow: a page tree holding 32.767 pages is 15 levels deep with two kids a
// node, and field names nest a few parts. Past it, qpdf's page walks would run
// out of stack (20.000 levels do) and Poppler, which looks up each field's
// inherited entries through all its parents, takes seconds (400 levels, 9 s).
constexpr int kMaxTreeDepth = 64;

// A tree of the file that is not read; what() is the library's style of text,
// with the object it is about.
struct TreeFault : std::runtime_error
{
    enum class Kind
    {
        DeepPages,
        DeepFields,
        Miscounted,
        DeepReferences,
        LoopedPages
    };
    TreeFault(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    Kind kind;
};

// Throws TreeFault (DeepPages) when the page tree nests deeper than
// kMaxTreeDepth, and TreeFault (LoopedPages) when it comes back to itself: a
// node or a page met a second time, through a loop of /Kids or twice in them.
// It walks without calling itself, so it goes before any of qpdf's page calls.
void requireShallowPageTree(QPDF& doc);

// Throws TreeFault (Miscounted) when an inner node's /Count is not the number of
// pages under it, as the library counts them (a node with /Kids holds others,
// any other is a page; a node met again through a loop holds none). Call it
// once requireShallowPageTree passed.
void requireCountedPageTree(QPDF& doc);

// Throws TreeFault (DeepFields) when the fields of the document's form nest
// deeper than kMaxTreeDepth, down their /Kids or up their /Parent links (from
// the fields and from the pages' annotations). Call it once
// requireShallowPageTree passed.
void requireShallowFieldTree(QPDF& doc);

// The longest chain of references qpdf follows, one call a link, to copy a
// page into another document. Real pages refer a few dozen links deep; qpdf
// runs out of stack past some 20.000.
constexpr int kMaxReferenceDepth = 1000;

// Throws TreeFault (DeepReferences) when copying `page` into another document
// would follow references deeper than kMaxReferenceDepth. Walks them as
// QPDF::copyForeignObject does, without calling itself: each object once,
// dictionary keys in order, never into the page tree or another page.
// `copied` holds the objects of the page's document taken by earlier pages,
// as the library keeps them; the page's are added.
void requireShallowReferences(QPDFObjectHandle page, std::set<QPDFObjGen>& copied);

} // namespace vorlu::pdf
