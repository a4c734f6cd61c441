#pragma once

#include <functional>
#include <QList>
#include <QPushButton>
#include <QWidget>

#include "platform/error/MostrarError.h"
#include "widgets/hub/HubCertificado.h"
#include "widgets/hub/HubModel.h"
#include "widgets/hub/LimitsCaixes.h"

class QLabel;
class QLineEdit;

namespace vorlu {

class HubWindow;

// A hub's page button: caption wrapped over its lines, background in the
// program's colour number (BackColor). With a picture, the caption stands on one
// line beside it.
class PageButton : public QPushButton
{
public:
    PageButton(const QString& caption, QWidget* parent);
    qint64 BackColor() const { return m_colour; }
    void setBackColor(qint64 colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_colour = hub::kFace;
};

// One page of a hub as the hub sees it.
struct HubPageConfig
{
    QString caption; // of its button
    // Makes the page window, loaded (filled from the shared records), not shown.
    std::function<QWidget*(HubWindow& hub)> open;
    // Its page-complete flag (or the rule that stands for it), and setting it.
    std::function<bool()> complete;
    std::function<void()> markComplete;
    hub::PageRule rule;
};

// How a hub closes: Close removed and Cancel·lar asks; or Close kept, and any
// closing (Close, Cancel·lar, the program's exit) asks while nothing was saved,
// but closeHub(), Acceptar's own and a closing while the hub is disabled.
enum class HubClosePolicy
{
    RemoveClose,
    AskOnClose,
};

// The hub's sizes in twips: the window, and the row of page buttons (the first
// button's left edge, the distance from one button's left edge to the next, each
// button's size). Acceptar and Cancel·lar stand under the last two buttons.
struct HubGeometry
{
    int width = 13965;
    int height = 2655;
    int pageLeft = 240;
    int pageStep = 2280;
    int pageWidth = 2055;
    int pageHeight = 795;
};

// What a certificate gives the hub.
struct HubConfig
{
    QString objectName;
    // The caption by the certificate kind in force.
    std::function<QString()> caption;
    Wording wording = Wording::Catalan; // of the hub's error boxes
    QList<HubPageConfig> pages;
    HubClosePolicy closePolicy = HubClosePolicy::RemoveClose;
    HubGeometry geometry;
    hub::ModifyEnable modifyEnable = hub::ModifyEnable::All;
    // The certificate kind in force; empty: 0.
    std::function<qint16()> kind;
    // Load: the page flags (and whatever else every opening clears).
    std::function<void()> clearFlags;
    // Create: the company data and the resets of a new certificate.
    std::function<void()> create;
    // The next project number; 0 when none could be had (after its own box).
    std::function<qint16()> nextNumber;
    // Modify: loads the stored certificate of that number and gives its date.
    std::function<QString(qint16 number)> load;
    QList<hub::AcceptCheck> checks;
    // Stores the date and saves the certificate under the number shown (a new
    // certificate's save may take another and gives it back, 0 shown included);
    // false when nothing was saved (after its own box, or the user's choice),
    // and the hub stays open.
    std::function<bool(qint16& number, const QString& date)> save;
    // The limits of the pages' text boxes, set as each page opens (obrirPagina).
    LimitsCaixes limits;
};

// A certificate's hub: project number, date, one button per page, Acceptar and
// Cancel·lar. It sets the certificate up as it loads (gTipoAccion 1 create,
// 2 modify gIdProyecto), keeps the main window disabled while open, opens each
// page modally through the dialog service, colours and unlocks the page buttons
// as the pages close, and on Acceptar runs the checks and saves. Its constructor
// runs nothing: Form_Load is the load.
class HubWindow : public QWidget, public HubCertificado
{
public:
    explicit HubWindow(HubConfig config, QWidget* parent = nullptr);

    QLabel* Label36 = nullptr;
    QLabel* lbNum = nullptr;
    QLabel* Label34 = nullptr;
    QLineEdit* txtData = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    int pageCount() const { return int(m_pageButtons.size()); }
    // Page n's button (cmd1 ... cmdN).
    PageButton* pageButton(int n) const { return m_pageButtons.at(n - 1); }
    hub::HubState state() const { return m_state; }
    bool creating() const { return m_creating; }
    const HubConfig& config() const { return m_config; }

    void Form_Load();
    void cmdPagina_Click(int n);
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    // Sets the caption from the certificate kind in force.
    void actualitzarTitol();

    // What a page does to the hub as it closes: Acceptar marks the page complete,
    // unlocks what it unlocks and puts the hub back into its normal state;
    // Cancel·lar sets the button and what it unlocks from the page's flag.
    void pageAccepted(int n);
    void pageCancelled(int n);

    // HubCertificado: the technician chooser's hold, and its closing of the hub
    // (no question, nothing saved).
    void setHubEnabled(bool enabled) override;
    bool closeHub() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyState(const hub::HubState& state);
    // The page buttons, Acceptar and Cancel·lar placed in a window no wider than
    // espai (as drawn where it fits); the window's width.
    int disposarFila(int espai);
    qint16 kind() const;
    QList<hub::PageRule> rules() const;
    QList<bool> completeFlags() const;

    HubConfig m_config;
    QList<PageButton*> m_pageButtons;
    hub::HubState m_state;
    bool m_creating = false;
    bool m_saved = false;
    bool m_programClosing = false;
};

} // namespace vorlu
