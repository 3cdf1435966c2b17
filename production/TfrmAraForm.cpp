/*
 * Lets the user edit the AGIRLIK weight kept for each SONUC in KALITESONUCPARAMETRE. The
 * constructor sets up the base form's list and moves its grid and navigator into a group box;
 * showing the window opens the list and closing it ends the query.
 */
#include "TfrmAraForm.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QGroupBox>
#include <QVBoxLayout>

TfrmAraForm::TfrmAraForm(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmAraForm"));
    setWindowTitle(QStringLiteral("Kalite Kontrol Değerlendirmesi"));
    konumSaklanmaz();
    araVeBulEkle();
    auto* gezgin = gezginEkle();
    liste()->setSelectSql(QStringLiteral("SELECT SONUC, AGIRLIK FROM KALITESONUCPARAMETRE ORDER BY SONUC"));
    liste()->setUpdateTable(QStringLiteral("KALITESONUCPARAMETRE"), {QStringLiteral("SONUC")});
    izgara()->setColumns(
        {{QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
         {QStringLiteral("AGIRLIK"), QStringLiteral("Performans Ağırlık (Mak.100, Min.0)")}});
    auto* kutu = new QGroupBox(QStringLiteral("Kalite Kontrol Parametreleri"), this);
    auto* duzen = new QVBoxLayout(kutu);
    // Both widgets leave the body layout first, since a widget should sit in one layout only;
    // removeWidget() does not delete them.
    govde()->removeWidget(gezgin);
    govde()->removeWidget(izgara());
    duzen->addWidget(gezgin);
    duzen->addWidget(izgara(), 1);
    govde()->insertWidget(0, kutu, 1);
    resize(560, 420);
}

void TfrmAraForm::gosterilirken()
{
    // The window keeps its place under the position code of its older form.
    Dmo->FormPosition(this, 10001);
    seciciModu(false);
    liste()->open();
}

void TfrmAraForm::kapanirken()
{
    // This must be the code gosterilirken() reads, or the saved place is not found at the next
    // show.
    Dmo->FormPositionWrite(this, 10001);
    liste()->close();
}
