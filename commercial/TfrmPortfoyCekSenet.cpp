/*
 * Serves as one picker for two portfolios, cheques and notes, chosen by GirisModu at each showing.
 * gosterilirken() clears the earlier result and sets query, columns and layout key to suit;
 * secimiAl() copies the chosen row into the result fields using the same test.
 */
#include "TfrmPortfoyCekSenet.h"

#include "platform/widgets/DataGrid.h"
#include "shell/PencereAcici.h"

TfrmPortfoyCekSenet::TfrmPortfoyCekSenet(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPortfoyCekSenet"));
    setWindowTitle(QStringLiteral("Çek-Senet Listesi"));
    yetkiDenetimiYok();
    girisSerbest(this);
    araVeBulEkle();
    izgara()->setFilterTitle(QStringLiteral("Çek-Senet Listesi"));
    seciciModu(true);
    resize(1000, 520);
}

void TfrmPortfoyCekSenet::gosterilirken()
{
    SecimOK = 0;
    PortfoyID = 0;
    Vade = {};
    ParaBirimi.clear();
    Tutar = 0;
    MusteriKodu.clear();
    BankaSube.clear();
    CekKesen.clear();
    // Any mode other than 2 counts as cheques. secimiAl() repeats this test and must stay in step
    // with it, because the two tables have different columns.
    const bool cek = GirisModu != 2;
    // The list is closed before its query changes, as it may have been showing the other
    // portfolio.
    liste()->close();
    liste()->setSelectSql(cek ? QStringLiteral("SELECT * FROM CEKPORTFOYU ORDER BY VADE, ID")
                              : QStringLiteral("SELECT * FROM SENETPORTFOYU ORDER BY VADE, ID"));
    QList<QPair<QString, QString>> sutunlar = {
        {QStringLiteral("EVRAKNNO"), QStringLiteral("Evrak No")},
        {QStringLiteral("VADE"), QStringLiteral("Vade")},
        {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
        {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
        {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
        {QStringLiteral("UNVANI"), QStringLiteral("Ünvanı")}};
    if (cek)
        sutunlar << qMakePair(QStringLiteral("BANKASUBE"), QStringLiteral("Banka Adı-Şube"))
                 << qMakePair(QStringLiteral("CEKKESEN"), QStringLiteral("Çeki Hazırlayan"));
    else
        sutunlar << qMakePair(QStringLiteral("SENETHAZIRLAYAN"), QStringLiteral("Senedi Hazırlayan"));
    sutunlar << qMakePair(QStringLiteral("KESIDE"), QStringLiteral("Keside Eden"));
    izgara()->setColumns(sutunlar);
    // Cheques show nine columns and notes eight, so each set keeps its own stored layout.
    izgara()->setLayoutKey(cek ? QStringLiteral("CekPortfoyu") : QStringLiteral("SenetPortfoyu"));
    seciciModu(true);
    liste()->open();
}

void TfrmPortfoyCekSenet::kapanirken()
{
    liste()->close();
}

void TfrmPortfoyCekSenet::secimiAl()
{
    const bool cek = GirisModu != 2;
    PortfoyID = liste()->value(QStringLiteral("ID")).toInt();
    Vade = liste()->value(QStringLiteral("VADE")).toDate();
    ParaBirimi = sabit(liste()->value(QStringLiteral("PARABIRIMI")), 10);
    Tutar = liste()->value(QStringLiteral("TUTAR")).toDouble();
    MusteriKodu = sabit(liste()->value(QStringLiteral("MUSTERIKODU")), 30);
    // BANKASUBE is read for cheques alone; for a note the field is set empty, so no bank remains
    // from an earlier choice.
    BankaSube = cek ? sabit(liste()->value(QStringLiteral("BANKASUBE")), 50) : QString();
    // One result field serves both kinds: the preparer's column is CEKKESEN for a cheque and
    // SENETHAZIRLAYAN for a note.
    CekKesen =
        sabit(liste()->value(cek ? QStringLiteral("CEKKESEN") : QStringLiteral("SENETHAZIRLAYAN")), 50);
}
