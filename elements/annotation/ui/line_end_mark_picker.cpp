/*
 * Builds the combo box by asking for each kind's name in numeric order, showing 20 rows before it
 * scrolls.
 */
#include "elements/annotation/ui/line_end_mark_picker.h"

#include <QComboBox>

#include "elements/annotation/line_end_marks.h"

QComboBox* NovyVyberZnacky(QWidget* aRodic) {
    auto* c = new QComboBox(aRodic);
    for (int i = 0; i < kPocetSipekKoty; ++i) c->addItem(NazevSipkyKoty(tSipkaKoty(i)).trimmed());
    c->setMaxVisibleItems(20);
    c->setCurrentIndex(-1);
    return c;
}
