/*
 * Builds a report popup and runs a window's datasets through the layout the user picks. The print
 * and design items meet in calistir, which takes the layout id from the report list form or, in
 * direct mode, from the user's default. The list form carries the choice between calls, so its
 * FORMID must match this menu's code before its id is used.
 */
#include "RaporMenusu.h"
#include "Dmo.h"
#include "PencereAcici.h"
#include "RaporServisi.h"
#include "TfrmRaporListesi.h"

#include <QToolBar>
#include <QToolButton>

RaporMenusu::RaporMenusu(int formKodu, QWidget* parent, const QString& tasarimBasligi)
    : QMenu(parent), formKodu_(formKodu)
{
    // The separators count as actions too, so yazdir, tasarim, secim and yeniRapor find their
    // items at 0, 2, 4 and 6; inserting or moving an entry here shifts those positions.
    addAction(QStringLiteral("Yazdır"), this, [this] { calistir(1); });
    addSeparator();
    addAction(tasarimBasligi, this, [this] { calistir(2); });
    addSeparator();
    addAction(QStringLiteral("Rapor Seçimi"), this, &RaporMenusu::raporSecimi);
    addSeparator();
    addAction(QStringLiteral("Yeni Rapor Tanımlama"), this, &RaporMenusu::yeniRaporTanimlama);
    connect(this, &QMenu::aboutToShow, this, &RaporMenusu::yetkileriUygula);
}

void RaporMenusu::setVeriKumeleri(const QList<kivra::db::DataSet*>& veriler, const QStringList& adlar)
{
    veriler_ = veriler;
    adlar_ = adlar;
}

void RaporMenusu::setDogrudan(bool dogrudan)
{
    dogrudan_ = dogrudan;
}

void RaporMenusu::baglan(QAction* action)
{
    action->setMenu(this);
    // Reaches only the buttons that exist now, so the action must already be on its toolbar.
    for (QObject* widget : action->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(widget))
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                button->setPopupMode(QToolButton::InstantPopup);
}

void RaporMenusu::yetkileriUygula()
{
    Dmo->YetkiMenu(this, formKodu_);
    // Runs after the rights, so direct mode has the last word on these two items.
    if (dogrudan_) {
        secim()->setEnabled(false);
        yeniRapor()->setEnabled(false);
    }
}

void RaporMenusu::raporSecimi()
{
    auto* liste = Dmo->form<TfrmRaporListesi>();
    liste->GirisModu = 2;
    liste->FORMID = raporKodu();
    yetkiyleAc(liste);
}

void RaporMenusu::yeniRaporTanimlama()
{
    auto* liste = Dmo->form<TfrmRaporListesi>();
    liste->GirisModu = 1;
    liste->FORMID = raporKodu();
    yetkiyleAc(liste);
}

void RaporMenusu::calistir(int mod)
{
    int id = 0;
    if (dogrudan_) {
        id = Dmo->VarsayilanRapor(raporKodu());
    } else {
        auto* liste = Dmo->form<TfrmRaporListesi>();
        // No layout of this window chosen yet (or the last choice was abandoned): choose first.
        if (liste->FORMID != raporKodu() || liste->SecimOK != 1) {
            Dmo->ui().information(QStringLiteral("Lütfen Bir Rapor Seçiniz..."));
            raporSecimi();
        }
        // Tested again because the list may have been closed without a choice.
        if (liste->FORMID != raporKodu() || liste->SecimOK != 1) return;
        id = liste->SecilenID;
    }
    const bool secimli = mod == 1 && secimVeri_ && secim_;
    if (secimli) Dmo->raporlar().RaporSatirlari(secimVeri_, secim_());
    if (veriler_.size() > 5 || !adlar_.isEmpty()) {
        Dmo->Oturum.RaporVeriAdlari = adlar_;
        Dmo->RaporGoster16(id, mod, Dmo->Oturum.RaporVeriAdlari, veriler_);
    } else {
        Dmo->RaporGoster(id, mod, veriler_.value(0), veriler_.value(1), veriler_.value(2), veriler_.value(3),
                         veriler_.value(4));
    }
    // The row choice is kept per dataset in the service and would otherwise narrow later reports
    // too.
    if (secimli) Dmo->raporlar().RaporSatirlari(secimVeri_, std::nullopt);
}
