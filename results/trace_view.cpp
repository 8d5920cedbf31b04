/*
 * Shows one test's samples in a separate window and lets the user step through the tests.
 * TraceView passes each figure on to TracePlot, which stores it and asks for a repaint; the
 * picture itself comes from DrawTrace. The whole-test box is wired straight to the plot, while the
 * step buttons and arrow keys both end in the function given to setStepper. Printing and PDF
 * export have buttons here but no handlers, so their clicks are for whoever fetches them through
 * the accessors.
 */
#include "results/trace_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/hit_value_text.h"
#include "results/trace_drawing.h"
#include "translation/translation.h"

namespace zvarne::results {

using translation::Tr;

TracePlot::TracePlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(640, 360);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TracePlot::setFigure(report::TraceFigure figure) {
    figure_ = std::move(figure);
    update();
}

void TracePlot::showWholeTest(bool whole) {
    whole_ = whole;
    update();
}

void TracePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margins follow the font: a text height of 16 pixels leaves 16 on the left and 8 on the
    // other three sides.
    const double margin = fontMetrics().height();
    // The span is worked out afresh at each paint, so switching it takes only the flag and a
    // repaint.
    DrawTrace(painter, QRectF(rect()).adjusted(margin, margin / 2, -margin / 2, -margin / 2), figure_,
              whole_ ? WholeTest(figure_) : AroundTheStimulus(figure_));
}

TraceView::TraceView(QWidget* parent)
    : QWidget(parent, Qt::Window),
      plot_(new TracePlot(this)),
      previous_(new QPushButton(Tr("Trace", "< Previous test"), this)),
      next_(new QPushButton(Tr("Trace", "Next test >"), this)),
      whole_(new QCheckBox(Tr("Trace", "Whole test"), this)),
      print_(new QPushButton(Tr("Trace", "Print..."), this)),
      pdf_(new QPushButton(Tr("Trace", "Export PDF..."), this)) {
    setWindowTitle(Tr("Trace", "Trace"));
    previous_->setObjectName(QString::number(IdPrevious));
    next_->setObjectName(QString::number(IdNext));
    print_->setObjectName(QString::number(IdPrint));
    pdf_->setObjectName(QString::number(IdExportPdf));
    whole_->setObjectName(QString::number(IdWholeTest));
    whole_->setToolTip(Tr("Trace", "From the start position on, not only the answer around the stimulus"));
    whole_->setFocusPolicy(Qt::NoFocus);
    // The arrow keys belong to the window, not to a button that would move the focus.
    for (QPushButton* button : {previous_, next_, print_, pdf_}) button->setFocusPolicy(Qt::NoFocus);
    // With focus refused by the buttons and the box, the window has to accept it itself, or
    // keyPressEvent would get no arrow keys.
    setFocusPolicy(Qt::StrongFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addWidget(whole_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    auto* legend = new QLabel(translation::TrMarked("Report", report::kHitValueLegend), this);
    legend->setObjectName(QString::number(IdHitValueLegend));
    legend->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plot_, 1);
    layout->addWidget(legend);
    layout->addLayout(buttons);
    connect(previous_, &QPushButton::clicked, this, [this] {
        // Tested at the click, not at the connection, so the stepper may be set after
        // construction; until then a click does nothing.
        if (step_) step_(-1);
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (step_) step_(+1);
    });
    connect(whole_, &QCheckBox::toggled, plot_, &TracePlot::showWholeTest);
    resize(900, 520);
}

void TraceView::setFigure(report::TraceFigure figure) {
    setWindowTitle(Tr("Trace", "Trace - %1").arg(QString::fromStdString(figure.heading)));
    // Read before the figure is moved into the plot, because its contents are not to be relied on
    // afterwards.
    const bool kept = figure.kept;
    plot_->setFigure(std::move(figure));
    print_->setEnabled(kept);
    pdf_->setEnabled(kept);
}

void TraceView::keyPressEvent(QKeyEvent* event) {
    // Without a stepper the arrow keys go to the base class like any other key.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && step_) {
        step_(event->key() == Qt::Key_Left ? -1 : +1);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zvarne::results
