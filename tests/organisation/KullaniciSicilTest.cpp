#include "OrgTest.h"

#include "organisation/OrganisationKayit.h"
#include "organisation/TfrmPersonelListe.h"
#include "shell/TfrmKullanicilar.h"

#include <QLineEdit>
#include <QPointer>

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

// The "..." of a cell editor runs the picker; the view may destroy the editor while the modal picker is
// open. The answer still reaches the row, nothing is used after it was destroyed, and no editor lets
// more characters in than the column holds.
TEST_F(OrgTest, EllipsisCellSurvivesItsEditorAndEditorsKeepToTheColumnLength)
{
    kisiEkle(QStringLiteral("P001"), QStringLiteral("Mehmet"), QStringLiteral("Öztürk"));
    organizasyonPencereleriniKaydet(dmo_->formlar());
    auto* w = dmo_->form<TfrmKullanicilar>();
    QPointer<QLineEdit> editor;
    ui_->ekran(QStringLiteral("TfrmPersonelListe"), [&](QDialog* d) {
        // The view closes the cell editor while the picker is open.
        ASSERT_TRUE(editor);
        auto* grid = w->findChild<kivra::widgets::DataGrid*>();
        emit grid->itemDelegateForColumn(0)->closeEditor(editor, QAbstractItemDelegate::NoHint);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(editor);
        enter(static_cast<TfrmPersonelListe*>(d)->izgara(), QStringLiteral("P001"));
    });
    ui_->ekran(QStringLiteral("TfrmKullanicilar"), [&](QDialog*) {
        auto* ds = w->dtKullanicilar();
        auto* grid = w->findChild<kivra::widgets::DataGrid*>();
        ASSERT_TRUE(ds->append());
        const QModelIndex sicil =
            grid->filterModel()->mapFromSource(grid->dataModel()->index(ds->currentRow(), 0));
        grid->setCurrentIndex(sicil);
        grid->edit(sicil);
        editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->maxLength(), 15) << "SICILNO holds 15 characters";
        editor->actions().first()->trigger();
        QTest::qWait(20);
        EXPECT_EQ(ds->text(QStringLiteral("SICILNO")), QStringLiteral("P001"));
        EXPECT_EQ(ds->text(QStringLiteral("ADI")), QStringLiteral("Mehmet"));

        // A plain text cell is limited to its column too.
        const QModelIndex ad = grid->model()->index(sicil.row(), 3);
        grid->setCurrentIndex(ad);
        grid->edit(ad);
        auto* adEditor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(adEditor);
        EXPECT_EQ(adEditor->maxLength(), 20) << "KULLANICIADI holds 20 characters";
        ds->cancel();
    });
    dmo_->ui().showModal(w);
    EXPECT_TRUE(ui_->hatalar().isEmpty()) << ui_->hatalar().join(u'\n').toStdString();
}
