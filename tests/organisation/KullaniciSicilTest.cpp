#include "OrgTest.h"

#include "organisation/OrganisationKayit.h"
#include "organisation/TfrmPersonelListe.h"
#include "shell/TfrmKullanicilar.h"

// The accounts window of the shell reaches the personnel picker by name.
TEST_F(OrgTest, AccountTakesItsSicilNumberFromThePersonnelPicker)
{
    kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
    organizasyonPencereleriniKaydet(dmo_->formlar());
    ui_->ekran(QStringLiteral("TfrmPersonelListe"), [](QDialog* d) {
        enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P001"));
    });
    auto* w = dmo_->form<TfrmKullanicilar>();
    ui_->ekran(QStringLiteral("TfrmKullanicilar"), [w](QDialog*) {
        auto* ds = w->dtKullanicilar();
        ASSERT_TRUE(ds->append());
        EXPECT_EQ(w->sicilSec(), QStringLiteral("P001"));
        EXPECT_EQ(ds->text(QStringLiteral("SICILNO")), QStringLiteral("P001"));
        EXPECT_EQ(ds->text(QStringLiteral("ADI")), QStringLiteral("Mehmet"));
        ds->cancel();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty());
}
