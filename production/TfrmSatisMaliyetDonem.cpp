/*
 * Lets the user enter one new sales-costing period. Each showing starts a fresh record, which
 * tamam posts and iptal cancels; the caller reads DonemID once SecimOK is set.
 */
#include "TfrmSatisMaliyetDonem.h"
#include "MaliyetParcalari.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "quality/EkipmanParcalari.h"
#include "shell/PencereAcici.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

TfrmSatisMaliyetDonem::TfrmSatisMaliyetDonem(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSatisMaliyetDonem"));
    setWindowTitle(QStringLiteral("Satış Maliyet Hesaplama Dönemleri"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araCubugu();
    dtDonem = ekipman::tabloVerisi(this, QStringLiteral("SELECT * FROM SATMALIYETZAMANLARI WHERE ID = :ID"),
                                   QStringLiteral("SATMALIYETZAMANLARI"));
    kurIzle(dtDonem);
    auto* kart = new kivra::widgets::CardBinding(dtDonem, this);
    auto* kutu = new QGroupBox(QStringLiteral("Satış Maliyet Dönemleri"), this);
    auto* f = new QFormLayout(kutu);
    donemAlanlari(kart, f, kutu);
    govde()->addWidget(kutu, 1);
    govde()->addLayout(tamamIptalDugmeleri(
        this, [this] { tamam(); }, [this] { iptal(); }));
    resize(480, 440);
}

void TfrmSatisMaliyetDonem::gosterilirken()
{
    // Clears the result of an earlier showing, so a cancelled entry cannot hand back the previous
    // period's ID.
    SecimOK = 0;
    DonemID = 0;
    yeniDonemKaydi(dtDonem);
}

void TfrmSatisMaliyetDonem::kapanirken()
{
    if (dtDonem->isEditing()) dtDonem->cancel();
    dtDonem->close();
}

void TfrmSatisMaliyetDonem::tamam()
{
    // When the post fails, the form stays open with DonemID still 0, and the user can correct the
    // entry or cancel.
    if (!kivra::db::postAlone(dtDonem)) return;
    // Read after the post and before secimTamam reports success.
    DonemID = dtDonem->value(QStringLiteral("ID")).toInt();
    secimTamam();
}

void TfrmSatisMaliyetDonem::iptal()
{
    if (dtDonem->isEditing()) dtDonem->cancel();
    close();
}
