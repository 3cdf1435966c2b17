#pragma once
#include "platform/db/MasterDetail.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/KivraForm.h"
#include "tests/support/TestUi.h"

#include <functional>
#include <vector>

// A window with an upper list and a lower list that follows it, and what a user types in the lower one.
struct AyrintiPenceresi {
    const char* ad;
    std::function<KivraForm*(TDmo&)> pencere;
    QStringList hazirlik;
    const char* alan;         // field typed in the lower list
    QString iyi, reddedilen;  // a value the database takes, one it refuses
    const char* kayitSorgusu; // counts the rows holding the good value
    // The lower list, where the window has several; otherwise the first whose upper list has two rows.
    std::function<kivra::db::DataSet*(KivraForm*)> alt = {};
};

// Types a row in each window's lower list and moves its upper list: the row is saved before the move; a
// row the database refuses keeps the upper list where it was, the row typed and the user told.
template <class Taban> class AyrintiListesiTesti : public Taban
{
protected:
    void dene(const std::vector<AyrintiPenceresi>& pencereler)
    {
        using kivra::db::DataSet;
        for (const auto& p : pencereler) {
            SCOPED_TRACE(p.ad);
            for (const QString& s : p.hazirlik)
                this->sql(s);
            KivraForm* w = p.pencere(*this->dmo_);
            this->ui_->ekran(QString::fromLatin1(p.ad), [&](QDialog*) {
                DataSet* alt = p.alt ? p.alt(w) : ayrinti(w);
                ASSERT_TRUE(alt);
                DataSet* ust = kivra::db::masterDataSet(alt);
                ASSERT_TRUE(ust);
                kivra::widgets::DataGrid* ustIzgara = izgarasi(w, ust);
                ASSERT_TRUE(ustIzgara);
                ASSERT_GE(ust->rowCount(), 2);
                ustIzgara->setCurrentIndex(ustIzgara->model()->index(0, 0));
                ASSERT_EQ(ust->currentRow(), 0);

                // Typed, then the upper list moves: the row is saved first.
                ASSERT_TRUE(alt->append());
                alt->setValue(QString::fromLatin1(p.alan), p.iyi);
                ustIzgara->setCurrentIndex(ustIzgara->model()->index(1, 0));
                EXPECT_EQ(ust->currentRow(), 1);
                EXPECT_EQ(this->deger(QString::fromLatin1(p.kayitSorgusu)).toInt(), 1)
                    << this->ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(alt->rowCount(), 0); // the second upper row's own rows

                // A row the database refuses: the upper list stays, the row stays typed, the user is told.
                this->ui_->temizle();
                ASSERT_TRUE(alt->append());
                alt->setValue(QString::fromLatin1(p.alan), p.reddedilen);
                ustIzgara->setCurrentIndex(ustIzgara->model()->index(0, 0));
                EXPECT_EQ(ust->currentRow(), 1);
                EXPECT_EQ(ustIzgara->currentIndex().row(), 1);
                EXPECT_EQ(alt->state(), DataSet::Insert);
                EXPECT_EQ(alt->text(QString::fromLatin1(p.alan)), p.reddedilen);
                EXPECT_FALSE(this->ui_->gosterilenler.isEmpty());
                // Re-reading the upper list is refused the same way.
                EXPECT_FALSE(ust->refresh());
                EXPECT_EQ(alt->state(), DataSet::Insert);
                alt->cancel();
            });
            this->dmo_->ui().showModal(w);
        }
    }

private:
    static kivra::db::DataSet* ayrinti(QWidget* w)
    {
        for (auto* ds : w->findChildren<kivra::db::DataSet*>())
            if (auto* m = kivra::db::masterDataSet(ds); m && m->rowCount() >= 2) return ds;
        return nullptr;
    }

    static kivra::widgets::DataGrid* izgarasi(QWidget* w, kivra::db::DataSet* ds)
    {
        for (auto* g : w->findChildren<kivra::widgets::DataGrid*>())
            if (g->dataSet() == ds) return g;
        return nullptr;
    }
};
