#pragma once

#include "masterdata/gui/picker/ClientPicker.h"
#include "tests/support/HubWindowFixture.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include <cstddef>
#include <tuple>
#include <utility>

namespace vorlu::test {

// Chooses the register's first client on a page with the client picker.
template <class Pagina> void choosePrimerClient(Pagina* page)
{
    page->cboTitular->setCurrentIndex(0);
    page->picker->cboTitular_Click();
}

// A certificate's hub window tests: the hub steps over a certificate fixture
// (Base: a CertificateTest), for the hub window Hub and its pages in order (the
// first the client picker's page).
template <class Base, class Hub, class... Pagines> class CertificateHubTest : public HubWindowTest<Base>
{
    using Pagina1 = std::tuple_element_t<0, std::tuple<Pagines...>>;

protected:
    // The hub as its opener shows it, for that operation (modify: gIdProyecto).
    Hub* openHub(qint16 accio)
    {
        return this->hubs.template openHub<Hub>(accio, [] { return new Hub; });
    }

    // Page 1 accepted with the register's first client.
    void acceptPage1(HubWindow* hub)
    {
        this->template acceptPage<Pagina1>(hub, 1, [](Pagina1* page) { choosePrimerClient(page); });
    }

    // Page n accepted after the edit: page 1 with the register's first client
    // when none is chosen, the others as they open.
    void acceptAsItOpens(HubWindow* hub, int n, std::function<void(QWidget*)> edit = {})
    {
        acceptNth(hub, n, edit, std::index_sequence_for<Pagines...>{});
    }

    // Whether the hub is still open, deferred deletions done.
    bool isOpen(const QPointer<Hub>& hub) { return HubSteps::isOpen(hub); }

    // One client in the register (Anna Puig, of Terrassa) and a company whose
    // identity number passes (Clima Vall SL, B12345674).
    void addClientAndCompany()
    {
        this->addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                        QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
        this->exec(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, Dni, calle, numero, codigopostal, "
                                  "poblacion) VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', 'Vic')"));
    }

private:
    template <std::size_t... I>
    void acceptNth(HubWindow* hub, int n, const std::function<void(QWidget*)>& edit, std::index_sequence<I...>)
    {
        if (!((n == int(I) + 1 && (acceptOne<I>(hub, edit), true)) || ...))
            ADD_FAILURE() << "no page " << n;
    }

    template <std::size_t I> void acceptOne(HubWindow* hub, const std::function<void(QWidget*)>& edit)
    {
        using Pagina = std::tuple_element_t<I, std::tuple<Pagines...>>;
        this->template acceptPage<Pagina>(hub, int(I) + 1, [edit](Pagina* page) {
            if constexpr (I == 0) {
                if (page->cboTitular->currentIndex() < 0)
                    choosePrimerClient(page);
            }
            if (edit)
                edit(page);
        });
    }
};

} // namespace vorlu::test
