#pragma once

#include <qpdf/QPDF.hh>
#include <stdexcept>
#include <string>

// The trees of a PDF file that the libraries walk by calling themselves once a
// level: the page tree (qpdf) and the form's field tree (Poppler).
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
    enum class Kind { DeepPages, DeepFields, Miscounted };
    TreeFault(Kind kind, const std::string& what)
        : std::runtime_error(what), kind(kind)
    {
    }
    Kind kind;
};

// Throws TreeFault (DeepPages) when the page tree nests deeper than
// kMaxTreeDepth. It walks without calling itself, so it goes before any of
// qpdf's page calls.
void requireShallowPageTree(QPDF& doc);

// Throws TreeFault (Miscounted) when an inner node's /Count is not the number of
// pages under it, as the library counts them (a node with /Kids holds others,
// any other is a page; a node met again through a loop holds none). Call it
// once requireShallowPageTree passed.
void requireCountedPageTree(QPDF& doc);

// Throws TreeFault (DeepFields) when the fields of the document's form nest
// deeper than kMaxTreeDepth.
void requireShallowFieldTree(QPDF& doc);

} // namespace vorlu::pdf
