#include "calc/thermal/gui/frmGeneradors.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "calc/thermal/Calcul.h"
#include "calc/thermal/ConsultesGeneradors.h"
#include "calc/thermal/DestiUbicacio.h"
#include "calc/thermal/gui/ControlsGeneradors.h"
#include "calc/thermal/gui/EnllacGeneradors.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "calc/thermal/gui/IconesGeneradors.h"
#include "calc/thermal/gui/SeccionsGeneradors.h"
#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal/TransferenciaGeneradors.h"
#include "calc/thermal_store/CalculoGeneradores.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/CaixaNumero.h"
#include "widgets/DisposicioPlecs.h"
#include "widgets/hub/ControlsPagina.h"
#include "widgets/OrdreTabulacio.h"
#include "widgets/QuitarBotonCerrar.h"
#include "widgets/TeclesPestanyes.h"
#include "widgets/Windows.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

using namespace calc::camp;
using namespace generadors;

namespace {

struct BotoPagina
{
    const char* nom;
    const char* tooltip;
    int left;
};
const BotoPagina kBotons[] = {
    {"optRSolar", "Radiació Solar", 360},   {"optRTransmisio", "Radiació i Transmissió", 2640},
    {"optTransmisio", "Transmissió", 4920}, {"optCIntern", "Calor Intern", 7200},
    {"optCLatent", "Calor Latent", 9480},
};

// What a page may give at its foot: what its plecs give, or else the room under
// its lowest control but a few pixels.
int cedeixPagina(const QWidget* pagina)
{
    if (const QLayout* l = pagina->layout())
        return pagina->height() - l->minimumSize().height();
    int peu = 0;
    for (const QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        peu = std::max(peu, w->geometry().bottom() + 1);
    return pagina->height() - peu - kQueda;
}

} // namespace

frmGeneradors::frmGeneradors(QWidget* menu, BotonsCalcul& botons, db::Connection& cn)
    : QDialog(menu, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_botons(botons), m_consultes(std::make_unique<calc::ConsultesGeneradorsSql>(cn)),
      m_model(std::make_unique<calc::ModelGeneradors>(*m_consultes)),
      m_enllac(std::make_unique<EnllacGeneradors>(*m_model))
{
    setObjectName(QStringLiteral("frmGeneradors"));
    setWindowTitle(QStringLiteral("Càlcul Justificatiu Acondicionament d'Aire"));
    setFont(tahoma(8.25));
    setFixedSize(tw(10935), tw(10650 + kBaixada));
    QuitarBotonCerrar(this);

    dadesGenerals = new SeccioDadesGenerals(*m_enllac, this);
    cmdSelProvincia = dadesGenerals->cmdSelProvincia;
    connect(cmdSelProvincia, &QPushButton::clicked, this, [this] { cmdSelProvincia_Click(); });

    QGroupBox* frame1 = marc(QStringLiteral("Frame1"), QStringLiteral("-----------------"), 240,
                             3600 + kBaixada, 10455, 735, this);
    frame1->setFlat(true);
    auto* tecles = new TeclesPestanyes(this);
    // The buttons and their shadows lie on the frame; kept on the window so the
    // shadows are not cut at the frame's edge.
    for (int k = 0; k < 5; ++k) {
        const BotoPagina& b = kBotons[k];
        // The shadow first, so that the button lies over it.
        auto* ombra = new QFrame(this);
        ombra->setObjectName(QStringLiteral("ShapeOmbra_%1").arg(k));
        ombra->setStyleSheet(QStringLiteral("background-color: #808080;"));
        lloc(ombra, 240 + b.left + 120, 3600 + kBaixada + 180 + 120, 735, 615);
        ShapeOmbra[size_t(k)] = ombra;
        auto* boto = new QPushButton(this);
        boto->setObjectName(QString::fromLatin1(b.nom));
        boto->setToolTip(QString::fromUtf8(b.tooltip));
        boto->setIcon(iconaPagina(k));
        boto->setIconSize(QSize(tw(735) - 10, tw(615) - 10));
        boto->setCheckable(true);
        boto->setAutoExclusive(true);
        boto->setAutoDefault(false);
        lloc(boto, 240 + b.left, 3600 + kBaixada + 180, 735, 615);
        connect(boto, &QPushButton::clicked, this, [this, k] { mostraPagina(k); });
        botonsPagina[size_t(k)] = boto;
    }

    pagines = {new PaginaRSolar(*m_enllac, this), new PaginaRTransmisio(*m_enllac, this),
               new PaginaTransmisio(*m_enllac, this), new PaginaCIntern(*m_enllac, this),
               new PaginaCLatent(*m_enllac, this)};
    for (size_t k = 0; k < pagines.size(); ++k)
        tecles->afegir(botonsPagina[k], {pagines[k]});

    // The bottom bar.
    Label103 = etiqueta(QStringLiteral("Carga Efectiva Total:"), 240, 9780 + kBaixada, this, true);
    Label103->setObjectName(QStringLiteral("Label103"));
    QLineEdit* total = m_enllac->text(txtTotGeneradors, this);
    calculat(total);
    lloc(total, 2400, 9750 + kBaixada, 1800);
    Label102 = etiqueta(QStringLiteral("KCal - Frig / h "), 4320, 9780 + kBaixada, this);
    Label102->setObjectName(QStringLiteral("Label102"));
    QLineEdit* kw = m_enllac->text(txtTotGeneradorsKw, this);
    calculat(kw);
    lloc(kw, 2400, 10170 + kBaixada, 1800);
    Label107 = etiqueta(QStringLiteral("Kw"), 4320, 10200 + kBaixada, this);
    Label107->setObjectName(QStringLiteral("Label107"));
    // The buttons are wider than 1785 twips (their caption and picture need it):
    // Cancel·lar ends where it did, Acceptar beside it.
    cmdAceptar = pagina::botoAcceptar(this);
    cmdCancelar = pagina::botoCancelar(this);
    cmdCancelar->move(tw(9000 + 1785) - cmdCancelar->width(), tw(9720 + kBaixada));
    cmdAceptar->move(cmdCancelar->x() - 6 - cmdAceptar->width(), cmdCancelar->y());
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    lblDadesQueFalten = new QLabel(dadesGenerals);
    lblDadesQueFalten->setObjectName(QStringLiteral("lblDadesQueFalten"));
    lblDadesQueFalten->setTextFormat(Qt::PlainText);
    lblDadesQueFalten->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    lloc(lblDadesQueFalten, 120, 3060 + kBaixada, 10200, 285);
    m_enllac->despresDeCanvi = [this] { comprovaDades(); };

    mostraPagina(0);
    // On a short screen every page gives at its foot what all of them can (the
    // heat pages between their blocks too), and the thin rooms above the row of
    // page buttons and above the bottom bar all but a few pixels.
    int cedeixPagines = pagines[0]->height();
    for (const QGroupBox* p : pagines)
        cedeixPagines = std::min(cedeixPagines, cedeixPagina(p));
    const int peuDades = dadesGenerals->geometry().bottom() + 1;
    const int peuPagines = pagines[0]->geometry().bottom() + 1;
    disposarAmbPlecs(this, {{peuDades, frame1->y() - peuDades - kQuedaEstreta},
                            {peuPagines - 1, cedeixPagines},
                            {peuPagines, cmdCancelar->y() - peuPagines - kQuedaEstreta}});
    // The location map writes its choice into the location box while open.
    setDestiUbicacio(1, [this](const QString& ubicacio) { m_model->setText(cboUbicacio, ubicacio); });
    centreOnScreen(this);
    ordenarTabulacio(this);
}

frmGeneradors::~frmGeneradors()
{
    setDestiUbicacio(1, {});
}

void frmGeneradors::Form_Load()
{
    // Without locations nothing was filled: Acceptar would put the design zeros
    // in place of a stored calculation.
    if (calc::carregaGeneradors(*m_model, gTipoAccion) == calc::CarregaGeneradors::SenseUbicacions)
        cmdAceptar->setEnabled(false);
    comprovaDades();
    mostraPagina(0);
}

bool frmGeneradors::comprovaDades()
{
    // The model leaves empty whatever stands on the missing data.
    const QString& falta = m_model->dadesQueFalten();
    lblDadesQueFalten->setText(falta);
    return falta.isEmpty();
}

void frmGeneradors::mostraPagina(int k)
{
    m_pagina = k;
    for (int j = 0; j < 5; ++j) {
        ShapeOmbra[size_t(j)]->setVisible(j == k);
        pagines[size_t(j)]->setVisible(j == k);
    }
    botonsPagina[size_t(k)]->setChecked(true);
    const bool barra = k == 4;
    for (QWidget* w : {static_cast<QWidget*>(Label103), m_enllac->control(txtTotGeneradors),
                       m_enllac->control(txtTotGeneradorsKw), static_cast<QWidget*>(Label102),
                       static_cast<QWidget*>(Label107), static_cast<QWidget*>(cmdAceptar),
                       static_cast<QWidget*>(cmdCancelar)})
        w->setVisible(barra);
}

void frmGeneradors::cmdAceptar_Click()
{
    if (!cmdAceptar->isEnabled())
        return;
    // Missing data first: the boxes it empties are no typing to mend.
    if (!comprovaDades()) {
        MsgBox(lblDadesQueFalten->text(), MsgButtons::OK, MsgIcon::Exclamation, windowTitle());
        return; // the record keeps the calculation it held
    }
    // A refused box: one message naming it, the window stays open, nothing copied.
    if (!NumerosAcceptats(this, windowTitle()))
        return;
    ErrorScope scope;
    calc::copiaGeneradores(*m_model, gGeneradores);
    gCalculGeneradores = -1;
    m_botons.setColorBoto(BotoCalcul::cmd1, kBotoAmbCalcul);
    QDialog::accept();
    // The box comes after the window has closed.
    MostrarError(Wording::Catalan, QStringLiteral("Funciones - cmdAceptar_Click"));
}

void frmGeneradors::cmdCancelar_Click()
{
    m_botons.setColorBoto(BotoCalcul::cmd1, colorBotoCalcul(gCalculGeneradores));
    QDialog::reject();
}

void frmGeneradors::cmdSelProvincia_Click()
{
    frmSelecProv mapa(this);
    dialogs().runModal(&mapa);
    // Accepted or not, the location's lookups run again.
    m_model->click(cboUbicacio);
    comprovaDades();
}

void registrarFrmGeneradors()
{
    setObridorCalcul(QStringLiteral("frmGeneradors"), [](QWidget* menu, BotonsCalcul& botons) {
        auto w = std::make_unique<frmGeneradors>(menu, botons, gConexion);
        w->Form_Load();
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

} // namespace vorlu
