/*
 * Shows one trainer's trainings for the calendar week around a planned start, as a read-only list.
 * The constructor fixes the query and the columns; each showing works out the week, binds it
 * together with the trainer's number and opens the list, and closing the window closes it. The
 * caller therefore sets EgitmenSicilNo and BaslamaTarihi before showing the window.
 */
#include "TfrmEgitmenEgitimPlani.h"
#include "rules/EgitimKurallari.h"

#include "platform/widgets/DataGrid.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmEgitmenEgitimPlani::TfrmEgitmenEgitimPlani(QWidget* parent) : KivraListeForm(0, parent)
{
    setObjectName(QStringLiteral("frmEgitmenEgitimPlani"));
    setWindowTitle(QStringLiteral("Eğitmen Eğitim Planı"));
    konumSaklanmaz();
    yetkiDenetimiYok();
    araCubugu(); // "Yardım..." and "Çıkış..."
    govde()->insertWidget(
        0, new QLabel(QStringLiteral("Eğitim Verilmesi Planlanan Haftanın Eğitmenin Eğitim Planı"), this));
    liste()->setSelectSql(QStringLiteral("SELECT * FROM SP_EGITMENEGITIMPLANI(:SICILNO, :T1, :T2) "
                                         "ORDER BY BASLAMATARIHI"));
    izgara()->setColumns({{QStringLiteral("EGITIMKODU"), QStringLiteral("Eğitim Kodu")},
                          {QStringLiteral("BASLAMATARIHI"), QStringLiteral("Başlama Tarihi")},
                          {QStringLiteral("BITISTARIHI"), QStringLiteral("Bitiş Tarihş")},
                          {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")}});
    liste()->setReadOnly(true);
    izgara()->setEditable(false);
    izgara()->setSelectionBehavior(QAbstractItemView::SelectRows);
    resize(640, 400);
}

void TfrmEgitmenEgitimPlani::gosterilirken()
{
    // The bounds are derived anew at each showing, before the query opens: a start on Wednesday
    // 10:00 gives T1 = Monday 00:00 and T2 = Sunday 23:59:59.999.
    T1 = egitim::haftaBasi(BaslamaTarihi);
    T2 = egitim::haftaSonu(BaslamaTarihi);
    liste()->setParam(QStringLiteral("SICILNO"), EgitmenSicilNo);
    liste()->setParam(QStringLiteral("T1"), T1);
    liste()->setParam(QStringLiteral("T2"), T2);
    liste()->open();
}

void TfrmEgitmenEgitimPlani::kapanirken()
{
    liste()->close();
}
