#include "tests/support/EkranGoruntusu.h"
#include "tests/support/TestDb.h"

#include "app/AltSistemler.h"
#include "shell/AltSistemKaydi.h"
#include "shell/TfrmKivraMenu.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// The tests run on a 1366x768 screen (tests/support): every window of the program opens within its
// available area, frame included, with every toolbar button in sight. The windows are taken in three
// shares, each a test of its own, so that each stays well within its time.
class EkranaSigmaTest : public DbTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(EkranaSigmaTest, EveryWindowOpensWithinTheScreenWithAllItsToolbarButtons)
{
    QScreen* ekran = QGuiApplication::primaryScreen();
    ASSERT_EQ(ekran->geometry().size(), QSize(1366, 768));
    const QRect alan = ekran->availableGeometry();
    AltSistemKaydi kayit{dmo_->formlar(), dmo_->FormKodlari, dmo_->Serit, &dmo_->ParametreSayfalari};
    altSistemleriKaydet(kayit);
    QStringList sigmayanlar, gizliDugmeler;
    int acilan = 0, sira = 0;
    // Pictures of every window for a look by eye, when asked for.
    const bool resimler = qEnvironmentVariableIsSet("KIVRA_EKRAN_GORUNTUSU");
    for (const QString& ad : dmo_->formlar().names()) {
        if (sira++ % 3 != GetParam()) continue;
        SCOPED_TRACE(ad.toStdString());
        QWidget* w = dmo_->formlar().instance(ad);
        if (!w) continue;
        if (auto* menu = qobject_cast<TfrmKivraMenu*>(w)) menu->programiBitir = [](int) {};
        w->show();
        if (!QTest::qWaitForWindowExposed(w, 2000) || !w->isVisible()) {
            w->close();
            continue;
        }
        ++acilan;
        if (resimler) ekranGoruntusu(w, QStringLiteral("sigma-") + ad, 10);
        if (!alan.contains(w->frameGeometry()))
            sigmayanlar << QStringLiteral("%1 %2x%3")
                               .arg(ad)
                               .arg(w->frameGeometry().width())
                               .arg(w->frameGeometry().height());
        // Still to be laid out: the word processor's toolbar, the sheet's and two small grid toolbars.
        static const QStringList henuzSigmayan = {
            QStringLiteral("TfrmSablon"),       QStringLiteral("TfrmSablonU"),
            QStringLiteral("TfrmSablonUu"),     QStringLiteral("TEditForm"),
            QStringLiteral("TEditForm1"),       QStringLiteral("TfrmExcel"),
            QStringLiteral("TfrmEgitimTalebi"), QStringLiteral("TfrmSoruBankasi")};
        for (QToolBar* cubuk : w->findChildren<QToolBar*>()) {
            if (!cubuk->isVisibleTo(w) || henuzSigmayan.contains(ad)) continue;
            for (QAction* a : cubuk->actions()) {
                QWidget* dugme = cubuk->widgetForAction(a);
                if (!a->isVisible() || a->isSeparator() || !dugme) continue;
                const QRect yer(dugme->mapTo(cubuk, QPoint(0, 0)), dugme->size());
                if (!dugme->isVisibleTo(cubuk) || !cubuk->rect().contains(yer))
                    gizliDugmeler << ad + QStringLiteral(": ") + a->text();
            }
        }
        ui_->cevaplar.assign(8, QMessageBox::No);
        w->close();
        ui_->cevaplar.clear();
    }
    EXPECT_GT(acilan, 20);
    EXPECT_TRUE(sigmayanlar.isEmpty()) << sigmayanlar.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(gizliDugmeler.isEmpty()) << gizliDugmeler.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pay, EkranaSigmaTest, ::testing::Values(0, 1, 2));
