#pragma once

#include <QString>

namespace vorlu {

// A folder held by a handle from the moment it is made: tells whether the
// folder's path still leads to it (a folder moved or removed, or its file system
// unmounted, lazily too, no longer is), and reaches it through the handle when
// the path does not.
class HeldFolder
{
public:
    explicit HeldFolder(const QString& path);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // False when there was no folder at the path to hold.
    bool held() const { return m_handle >= 0; }
    // True while the path leads to the folder held; false when none was held.
    bool atItsPath() const;
    // A path to the folder held through its handle, while this lives; empty when
    // none was held.
    QString throughHandle() const;

private:
    QString m_path;
    int m_handle = -1;
};

} // namespace vorlu
