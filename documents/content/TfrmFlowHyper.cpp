/*
 * Shows a process or a document register row read-only, with its flow chart on the first page and
 * the process lists on the others. gosterilirken picks the query by GirisModu, opens dtAna and
 * hands over to semayiYukle, which draws the chart of the current row. The constructor also ties
 * semayiYukle to row changes of dtAna, so the chart follows that data set. The lists are opened in
 * modes 3 and 11, and kapanirken closes them together with dtAna.
 */
#include "TfrmFlowHyper.h"

#include "organisation/SurecListeleri.h"
#include "platform/diagram/DiagramView.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"

#include "platform/db/StoredProc.h"
#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using kivra::db::DataSet;
using namespace kivra::diagram;

// Static, so all windows of this type share one level and a new one goes on from the last.
int TfrmFlowHyper::zoom = 100;

TfrmFlowHyper::TfrmFlowHyper(QWidget* parent)
    : KivraForm(FormKodu, parent), dtAna(new DataSet(this)), sema_(new DiagramScene(this)),
      gorunum_(new DiagramView(sema_, this)), dtSurec_(new DataSet(this))
{
    setObjectName(QStringLiteral("frmFlowHyper"));
    setWindowTitle(QStringLiteral("Flow Form(Süreç Formu)"));
    dtAna->setReadOnly(true);
    dtSurec_->setReadOnly(true);
    dtSurec_->setSelectSql(QStringLiteral("SELECT ID, DIAGRAM, RENK FROM SURECLER WHERE ID = :ID"));
    gorunum_->setReadOnly(true);

    auto* semaSayfasi = new QWidget(this);
    auto* sl = new QVBoxLayout(semaSayfasi);
    auto* bar = new QToolBar(semaSayfasi);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buyult = bar->addAction(QStringLiteral("Büyült"));
    kucult = bar->addAction(QStringLiteral("Küçült"));
    gercekBoyut = bar->addAction(QStringLiteral("Güncel Boyut"));
    yazdir = bar->addAction(QStringLiteral("Yazdır")); // no action
    sl->addWidget(bar);
    sl->addWidget(gorunum_, 1);
    connect(buyult, &QAction::triggered, this, [this] {
        // The level moves in steps of 10 percent, from 100 to 110, with no upper bound here.
        zoom += 10;
        gorunum_->setZoomPercent(zoom);
    });
    connect(kucult, &QAction::triggered, this, [this] {
        // Keeps the level above zero: 20 still goes down to 10, but at 10 the click does nothing.
        if (zoom < 11) return;
        zoom -= 10;
        gorunum_->setZoomPercent(zoom);
    });
    connect(gercekBoyut, &QAction::triggered, this, [this] {
        // The counter returns to 100 while the view takes the scale that fits the window, so the
        // next "Büyült" sets 110 percent.
        zoom = 100;
        gorunum_->fitToWindow();
    });

    sayfalar_ = new QTabWidget(this);
    sayfalar_->addTab(semaSayfasi, QStringLiteral("Süreç"));
    const auto& ll = surec::listeler();
    // Filled in the order of surec::listeler(), so one index finds both a list's data set here and
    // its columns in ll.
    for (int i = 0; i < surec::Hedefler; ++i)
        listeler << surec::listeVerisi(ll[i], dtAna, false, this);
    // One entry for each page, with the lists stacked on it and their headings. The groups add up
    // to 2 + 3 + 2 + 2 + 2 = 11 lists; the number in a pair is the index into listeler and ll, so
    // pages can be rearranged without touching the data sets.
    const QList<std::pair<QString, QList<std::pair<int, QString>>>> sayfalar = {
        {QStringLiteral("Şüreç Sorumluları"),
         {{surec::Sorumlular, QStringLiteral("Süreç Sorumluları")},
          {surec::GozdenGecirme, QStringLiteral("Gözden Geçirme Periyotları ve Sorumluları")}}},
        {QStringLiteral("Girdi-Faliyet-Çıktı"),
         {{surec::Girdiler, QStringLiteral("Girdiler")},
          {surec::Faaliyetler, QStringLiteral("Faaliyetler")},
          {surec::Ciktilar, QStringLiteral("Çıktılar")}}},
        {QStringLiteral("İlgili Prosesler-Kontrol Kriterleri"),
         {{surec::IlgiliProsesler, QStringLiteral("İlgil Prosesler")},
          {surec::KontrolKriterleri, QStringLiteral("Kontol Kriterleri")}}},
        {QStringLiteral("Performans Kriterleri-İlgili Dokumanlar"),
         {{surec::PerformansKriterleri, QStringLiteral("Performans Kriterleri")},
          {surec::Dokumanlar, QStringLiteral("İlgili Dokumanlar")}}},
        {QStringLiteral("Kaynaklar-Kritik Noktalar"),
         {{surec::Kaynaklar, QStringLiteral("Kaynaklar")},
          {surec::KritikNoktalar, QStringLiteral("Kritik Noktalar")}}},
    };
    for (const auto& [baslik, gruplar] : sayfalar) {
        auto* bolucu = new QSplitter(Qt::Vertical, sayfalar_);
        for (const auto& [liste, grupBasligi] : gruplar) {
            // A splitter takes in a child widget created with it as parent, so no addWidget call
            // is needed.
            auto* kutu = new QGroupBox(grupBasligi, bolucu);
            auto* lay = new QVBoxLayout(kutu);
            auto* g = new kivra::widgets::DataGrid(kutu);
            g->setDataSet(listeler[liste]);
            g->setColumns(ll[liste].sutunlar);
            g->setEditable(false);
            g->setSelectionBehavior(QAbstractItemView::SelectRows);
            lay->addWidget(g);
        }
        sayfalar_->addTab(bolucu, baslik);
    }
    govde()->addWidget(sayfalar_, 1);
    connect(dtAna, &DataSet::currentRowChanged, this, [this] { semayiYukle(); });
    resize(1050, 720);
}

void TfrmFlowHyper::semayiYukle()
{
    // Emptied first, so that a data set without a current row leaves a blank chart and not the
    // previous one.
    sema_->load({});
    if (dtAna->currentRow() < 0) return;
    QByteArray sema = dtAna->value(QStringLiteral("DIAGRAM")).toByteArray();
    QVariant renk = dtAna->value(QStringLiteral("RENK"));
    // A process's register row keeps no chart of its own: the process's chart is shown.
    if (GirisModu == 22 && dtAna->value(QStringLiteral("FORMAT")).toInt() == 8 &&
        !dtAna->value(QStringLiteral("SURECID")).isNull()) {
        // A register row with FORMAT 8 and SURECID 42, say, takes chart and colour from row 42 of
        // SURECLER. If that row is not found, the values already read from the register row stay
        // in use.
        dtSurec_->close();
        dtSurec_->setParam(QStringLiteral("ID"), dtAna->value(QStringLiteral("SURECID")));
        if (dtSurec_->open() && !dtSurec_->isEmpty()) {
            sema = dtSurec_->value(QStringLiteral("DIAGRAM")).toByteArray();
            renk = dtSurec_->value(QStringLiteral("RENK"));
        }
        dtSurec_->close();
    }
    sema_->load(sema);
    // A null colour means white; a stored 0 is still converted as a colour number.
    sema_->setBackground(renk.isNull() ? QColor(Qt::white) : colourFromNumber(renk.toInt()));
}

void TfrmFlowHyper::gosterilirken()
{
    // Closed before its query is changed, as dtAna reads SURECLER in modes 3 and 11 but DOKUMANLAR
    // in mode 22.
    dtAna->close();
    sema_->load({});
    const bool surecModu = GirisModu == 3 || GirisModu == 11;
    // Starts at 1 because page 0, the chart, is shown in every mode.
    for (int i = 1; i < sayfalar_->count(); ++i)
        sayfalar_->setTabVisible(i, surecModu);
    sayfalar_->setCurrentIndex(0);
    bool bulundu = false;
    if (surecModu) {
        // Only the row shown is read.
        dtAna->setSelectSql(QStringLiteral("SELECT * FROM SURECLER WHERE ID = :ID"));
        // 0 stands for no process: it remains when the procedure fails, and the test below then
        // does not open dtAna at all.
        int id = 0;
        kivra::db::StoredProc p(QStringLiteral("pData"), QStringLiteral("SP_SURECIDAL"),
                                {QStringLiteral("SK")}, true);
        p.setParam(QStringLiteral("SK"), DokumanKodu.trimmed().left(20));
        if (p.exec()) id = p.out(QStringLiteral("IDX")).toInt();
        dtAna->setParam(QStringLiteral("ID"), id);
        bulundu = id != 0 && dtAna->open() && !dtAna->isEmpty();
        for (auto* ds : listeler)
            ds->open();
        if (!bulundu) {
            // Nothing found: no chart and no list rows.
            for (auto* ds : listeler)
                ds->close();
        }
    } else if (GirisModu == 22) {
        dtAna->setSelectSql(QStringLiteral("SELECT * FROM DOKUMANLAR WHERE ID = :ID"));
        dtAna->setParam(QStringLiteral("ID"), KayitID);
        bulundu = dtAna->open() && !dtAna->isEmpty();
    }
    // A mode other than 3, 11 and 22 runs no query and ends here too. The window is not closed, it
    // just stays blank after the message.
    if (!bulundu) {
        sema_->load({});
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        return;
    }
    // Called directly, so the chart is loaded whether or not opening dtAna reported a row change.
    semayiYukle();
}

void TfrmFlowHyper::kapanirken()
{
    dtAna->close();
    for (auto* ds : listeler)
        ds->close();
}
