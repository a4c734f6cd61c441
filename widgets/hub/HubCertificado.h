#pragma once

// What the technician chooser needs of a certificate hub. A hub window that does
// not implement it is enabled and closed as a plain window.
namespace vorlu {

class HubCertificado
{
public:
    virtual ~HubCertificado() = default;
    virtual void setHubEnabled(bool enabled) = 0;
    // Runs the hub's own closing; false when it refused to close.
    virtual bool closeHub() = 0;
};

} // namespace vorlu
