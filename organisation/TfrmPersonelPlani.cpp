/*
 * Shows the notices recorded for the logged-in user in a calendar, with one toolbar button per
 * view. The constructor prepares the query and the buttons but reads nothing; each showing fetches
 * the user's rows afresh, turns them into calendar events and returns to today's day view. Closing
 * empties both the data set and the calendar, so no rows carry over to the next showing.
 */
#include "TfrmPersonelPlani.h"

#include "platform/widgets/Scheduler.h"
#include "shell/Dmo.h"

#include <QActionGroup>
#include <QGroupBox>

using kivra::widgets::Scheduler;

TfrmPersonelPlani::TfrmPersonelPlani(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPersonelPlani"));
    setWindowTitle(QStringLiteral("Personel Planı"));
    dtPlan = new kivra::db::DataSet(this);
    dtPlan->setSelectSql(QStringLiteral("SELECT ID, BILGI, ACIKLAMA, BILGIZAMANI FROM BILGILENDIRME "
                                        "WHERE SICILNO = :SK ORDER BY BILGIZAMANI"));
    dtPlan->setReadOnly(true);

    auto* grup = new QActionGroup(this);
    const QList<QPair<QString, Scheduler::View>> gorunumler{{QStringLiteral("Günlük"), Scheduler::Day},
                                                            {QStringLiteral("Haftalık"), Scheduler::WorkWeek},
                                                            {QStringLiteral("Haftalar"), Scheduler::Week},
                                                            {QStringLiteral("Yıllık"), Scheduler::Year},
                                                            {QStringLiteral("Zaman"), Scheduler::TimeLine}};
    kutu_ = new QGroupBox(this);
    auto* duzen = new QVBoxLayout(kutu_);
    takvim_ = new Scheduler(kutu_);
    duzen->addWidget(takvim_);
    govde()->addWidget(kutu_, 1);
    for (const auto& [baslik, gorunum] : gorunumler) {
        auto* a = dugmeEkle(baslik);
        a->setCheckable(true);
        grup->addAction(a);
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy; it
        // also gives each button its own view.
        const Scheduler::View g = gorunum;
        connect(a, &QAction::triggered, this, [this, g] {
            // "Haftalık" shows the working days of the week of today.
            if (g == Scheduler::WorkWeek) takvim_->setDate(QDate::currentDate());
            takvim_->setView(g);
        });
        dugmeler_ << a;
    }
    resize(1100, 640);
}

void TfrmPersonelPlani::gosterilirken()
{
    const QString sicil = Dmo->Oturum.KullaniciSicilNo;
    const AdSoyad ad = Dmo->AdSoyadi(sicil);
    // Trimming removes the separators left over when the names are empty: "123" with two empty
    // names joins to "123" plus two spaces.
    kutu_->setTitle(QStringList{sicil, ad.Adi, ad.Soyadi}.join(QLatin1Char(' ')).trimmed());
    dtPlan->close();
    dtPlan->setParam(QStringLiteral("SK"), sicil);
    dtPlan->open();
    QList<kivra::widgets::SchedulerEvent> olaylar;
    olaylar.reserve(dtPlan->rowCount());
    // The column positions are looked up once, ahead of the loop, instead of by name for every
    // row.
    const int id = dtPlan->fieldIndex(QStringLiteral("ID")),
              bilgi = dtPlan->fieldIndex(QStringLiteral("BILGI")),
              aciklama = dtPlan->fieldIndex(QStringLiteral("ACIKLAMA")),
              zaman = dtPlan->fieldIndex(QStringLiteral("BILGIZAMANI"));
    for (int r = 0; r < dtPlan->rowCount(); ++r) {
        const QDateTime t = dtPlan->value(r, zaman).toDateTime();
        // A notice has a single time, so it serves as both start and end of the event.
        olaylar.append({dtPlan->value(r, id).toLongLong(), dtPlan->value(r, bilgi).toString().trimmed(),
                        dtPlan->value(r, aciklama).toString().trimmed(), t, t});
    }
    takvim_->setEvents(olaylar);
    takvim_->setDate(QDate::currentDate());
    takvim_->setView(Scheduler::Day);
    // setChecked does not emit triggered, so the button's handler does not run; the view is
    // therefore set separately above, and both must name the same view, the first in the list.
    dugmeler_.first()->setChecked(true);
}

void TfrmPersonelPlani::kapanirken()
{
    dtPlan->close();
    takvim_->clear();
}
