// SPDX-License-Identifier: GPL-3.0-or-later
// Measures every caption of the three programs' forms at its own size with each candidate
// font and prints a Markdown table: how wide the caption is laid out in its box (the box's
// width and height from the form, in pixels at 96 dpi), and whether it fits there.
//
//   font_widths                     the sans serif candidates (upright and italic captions)
//   font_widths --serif             the serif italic candidates for the "Monotype Corsiva" ones
//   QT_QPA_PLATFORM=offscreen font_widths --dpi 120   the same at another logical DPI
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace {

// Lays out a fixed table of form captions in several candidate fonts and reports which of them fit
// their boxes. The options choose the set of candidates and the DPI; then each caption of the
// matching kind is measured once per candidate, giving one row of the table, and the fits are
// added up for the closing row. The columns, the candidates and the fit counters share one index,
// so their order must stay the same throughout. Styles are bits that can be combined: bold with
// underline is 1 | 4 = 5.
enum Style { plain = 0, bold = 1, italic = 2, underline = 4 };

// A caption as a form shows it: text, point size, style, the box it must fit (twips) and what
// the control itself takes from the box's width (a button's bevel, an option button's mark).
struct Caption {
    const char* form;
    const char* control;
    const char* text;
    double points;
    int style;
    // There are 1440 twips to the inch, so 15 make a pixel at 96 dpi: 2775 twips are 185 px.
    int width_twips;
    int height_twips;
    // Taken off the width only; the height of the box is used whole.
    int taken_px;
    // Decides which run measures the caption: the one with --serif or the one without. Most rows
    // leave it out and so belong to the sans serif run.
    bool serif = false;
};

// These allowances are in pixels, unlike the box sizes, which are in twips.
constexpr int button = 8;  // bevel and a little air either side
constexpr int option = 20; // the round mark and its gap
constexpr int combo = 24;  // the drop-down arrow
constexpr int title = 12;  // the gap left of a frame's title and the air around it
constexpr int list = 6;    // frame and item margins

// Blanks inside and around the captions are part of what the form shows and are measured with
// them, so they should not be tidied away. The text is UTF-8 and is decoded when it is measured
// and printed.
const Caption captions[] = {
    {"procedures MW", "Frame1", "Основной массив данных.", 8.25, plain, 7035, 255, title},
    {"procedures MW", "Frame2", "Операции с массивом.", 8.25, plain, 7035, 255, title},
    {"procedures MW", "Label1", "Шифр предприятия ", 9.75, bold, 4515, 315, 0},
    {"procedures MW", "Label2", "Код выбытия", 8.25, italic, 975, 495, 0},
    {"procedures MW", "Label3", "Кол-во выбывших", 8.25, italic, 1155, 495, 0},
    {"procedures MW", "Label4", "Сортировать массив :", 8.25, bold, 1275, 435, 0},
    {"procedures MW", "btn_SortU", " по возрастанию кодов выбытия", 8.25, plain, 2775, 255, button},
    {"procedures MW", "btn_SortL", "по убыванию кодов выбытия", 8.25, plain, 2775, 255, button},
    {"procedures MW", "btn_Calc", "Подсчёт числа выбывших по заданному коду выбытия", 8.25, plain,
     2655, 495, button},
    {"procedures MW", "stb_main", "Вы не пожалеете о времени, потраченном на моё освоение.", 8.25,
     bold, 7170 - 1440, 315, 8},
    {"procedures Result", "lbl_rez", "По заданному коду выбытия выбыло:", 9.75, plain, 3795, 1695,
     0},
    {"procedures AddCreate", "Frame2", "Записи", 8.25, plain, 6975, 255, title},
    {"procedures AddCreate", "Frame1", "Файл", 8.25, plain, 6975, 255, title},
    {"procedures AddCreate", "Label1", "Шифр предприятия", 8.25, underline, 2055, 195, 0},
    {"procedures AddCreate", "Label2", "Код причины на выбытие", 8.25, underline, 2055, 195, 0},
    {"procedures AddCreate", "Label3", "Количество выбывших", 8.25, underline, 1995, 195, 0},
    {"procedures AddCreate", "Label4", " ,человек.", 8.25, underline, 915, 195, 0},
    {"procedures AddCreate", "Label6", "Номер текущей записи", 8.25, plain, 1875, 255, 0},
    {"procedures AddCreate", "l_recN", " 20 из  20", 8.25, bold, 1215, 255, 0},
    {"procedures AddCreate", "btn_add", "Добавить запись", 8.25, plain, 2535, 315, button},
    {"procedures AddCreate", "btn_erase", "Удалить запись", 8.25, plain, 2535, 315, button},
    {"procedures AddCreate", "btn_create", "Сохранить как...", 8.25, plain, 1875, 315, button},
    {"unsold MW", "fr1", "Ввод информации", 8.25, plain, 5355, 255, title},
    {"unsold MW", "fr2", "Полученные данные", 8.25, plain, 8115, 255, title},
    {"unsold MW", "fr3", "Контрольная дата", 8.25, plain, 2775, 255, title},
    {"unsold MW", "fr4", "Нереализованная продукция", 8.25, plain, 8115, 255, title},
    {"unsold MW", "lb1(0)", "Название товара:", 8.25, bold | underline, 2115, 255, 0},
    {"unsold MW", "lb1(1)", "Количество продукции:", 8.25, bold | underline, 2115, 255, 0},
    {"unsold MW", "lb1(2)", "Цена продукции:", 8.25, bold | underline, 1575, 255, 0},
    {"unsold MW", "lb1(3)", "Плановая дата реализации:", 8.25, bold | underline, 2595, 255, 0},
    {"unsold MW", "lb_add", "Добавить", 8.25, plain, 1335, 555, 0},
    {"unsold MW", "Label1", "Очистить", 8.25, plain, 1335, 615, 0},
    {"unsold MW", "lb_month", "Месяц:", 9.75, bold, 795, 315, 0},
    {"unsold MW", "lb_Year", "Год:", 9.75, bold, 735, 255, 0},
    {"unsold MW", "lb_contr", "Контрольная Дата:", 9.75, bold, 2475, 555, 0},
    {"unsold MW", "com_month", "09 - Сентябрь", 8.25, plain, 1695, 315, combo},
    {"unsold MW", "com_year", " 2010 г.", 8.25, plain, 1695, 315, combo},
    {"unsold MW", "btn_calc", "Сформировать список нереализованной продукции", 8.25, plain, 7995,
     315, button},
    {"unsold MW", "btn_save", "Сохранить в файл (*txt)", 8.25, plain, 2295, 315, button},
    {"unsold MW", "btn_clear", "Очистить все полученные данные", 8.25, plain, 2955, 315, button},
    {"unsold MW", "lb_rez", " Общая сумма : 1234567", 9.75, bold, 7995, 255, 0},
    {"unsold MW", "lst_name_add", "Название", 8.25, plain, 3615, 255, list},
    {"unsold MW", "lst_col_add", "Количество", 8.25, plain, 1455, 255, list},
    {"unsold MW", "lst_price_add", "Цена", 8.25, plain, 1455, 255, list},
    {"unsold MW", "lst_date_add", "Плановая Дата", 8.25, plain, 1515, 255, list},
    {"unsold MW", "btn_unrez_clr", "О", 9, bold | italic, 195, 344, 2, true},
    {"unsold MW", "btn_unrez_clr", "ь", 9, bold | italic, 195, 344, 2, true},
    {"moments MW", "fr1", "Данные", 8.25, plain, 4155, 255, title},
    {"moments MW", "fr2", "Ввод информации", 8.25, plain, 3855, 255, title},
    {"moments MW", "fr3", "Начальные и центральные моменты", 8.25, plain, 3855, 255, title},
    {"moments MW", "lb_num(0)", "Кол-во замеров", 8.25, plain, 1515, 195, 0},
    {"moments MW", "lb_xi(0)", "Значения  Xi", 8.25, plain, 1215, 195, 0},
    {"moments MW", "lb_yi(0)", "Значения  Yi", 8.25, plain, 1215, 195, 0},
    {"moments MW", "lb_ic", "Всего записей:  50", 8.25, plain, 3915, 255, 0},
    {"moments MW", "lb_num(1)", "Кол-во замеров", 8.25, bold | underline, 1575, 255, 0},
    {"moments MW", "lb_xi(1)", "Значения  Xi", 8.25, bold | underline, 1275, 255, 0},
    {"moments MW", "lb_yi(1)", "Значения  Yi", 8.25, bold | underline, 1335, 255, 0},
    {"moments MW", "lb_comm00",
     "Если было введено только значение Xi то значение Yi принимается  равным Xi.", 8.25, plain,
     3615, 435, 0},
    {"moments MW", "btn_add", "Добавить информацию в списки", 8.25, plain, 3615, 255, button},
    {"moments MW", "btn_clr", "Очистить все списки", 8.25, plain, 3615, 255, button},
    {"moments MW", "lb_comm01", "Выберите список значений, с которыми хотите работать.", 8.25, bold,
     2055, 615, 0},
    {"moments MW", "op_x", "работать с Xi", 8.25, plain, 1395, 255, option},
    {"moments MW", "op_y", "работать с Yi", 8.25, plain, 1395, 255, option},
    {"moments MW", "lb_val", "Порядок момента", 8.25, bold | underline, 2115, 195, 0},
    // The picture takes the top of these two buttons; the caption has the lower 40 px.
    {"moments MW", "btn_calc_start", "Рассчитать начальный момент", 8.25, plain, 1755, 600, button},
    {"moments MW", "btn_calc_center", "Рассчитать центральный момент", 8.25, plain, 1875, 600,
     button},
    {"moments MW", "btn_save", "Сохранить как...", 8.25, plain, 2355, 315, button},
};

struct Candidate {
    QString family;
    // Tells apart two candidates of one family; any value but Unstretched also adds "Condensed" to
    // the column's heading.
    int stretch; // QFont::Unstretched or a condensed face
};

// Builds the font at the caption's own size for 96 dpi; the caller sets the size again when the
// DPI is scaled.
QFont font_for(const Candidate& c, const Caption& caption) {
    QFont f(c.family);
    f.setPointSizeF(caption.points);
    f.setBold((caption.style & bold) != 0);
    f.setItalic((caption.style & italic) != 0);
    f.setUnderline((caption.style & underline) != 0);
    f.setStretch(c.stretch);
    // Hinting can change the advance widths of glyphs at these small sizes, so it influences
    // whether a tight caption fits.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be measured. It also removes the options it
    // knows itself, such as -platform, from the arguments read below.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool serif = args.contains(QStringLiteral("--serif"));
    // Scales both the boxes and the fonts: --dpi 120 gives 1.25. It does not change the DPI Qt
    // itself uses to turn points into pixels, so the sizes come out as intended where Qt's logical
    // DPI is 96.
    const double dpi_scale =
        args.contains(QStringLiteral("--dpi"))
            ? args.at(args.indexOf(QStringLiteral("--dpi")) + 1).toDouble() / 96.0
            : 1.0;

    // Qt replaces a family that is not installed with another one without an error, so a column
    // describes the font in its heading only when that font is present.
    const QList<Candidate> candidates =
        serif ? QList<Candidate>{{QStringLiteral("DejaVu Serif"), QFont::Unstretched},
                                 {QStringLiteral("DejaVu Serif"), QFont::SemiCondensed},
                                 {QStringLiteral("Liberation Serif"), QFont::Unstretched},
                                 {QStringLiteral("PT Serif"), QFont::Unstretched}}
              : QList<Candidate>{{QStringLiteral("Liberation Sans"), QFont::Unstretched},
                                 {QStringLiteral("PT Sans"), QFont::Unstretched},
                                 {QStringLiteral("DejaVu Sans"), QFont::Unstretched},
                                 {QStringLiteral("DejaVu Sans"), QFont::SemiCondensed}};

    QTextStream out(stdout);
    out << "| form | control | caption | pt | style | room px |";
    for (const Candidate& c : candidates) {
        out << ' ' << c.family << (c.stretch != QFont::Unstretched ? " Condensed" : "") << " |";
    }
    out << "\n|---|---|---|---|---|---|";
    // A Markdown table needs as many separator cells as headings: six fixed ones and one per
    // candidate.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        out << "---|";
    }
    out << '\n';

    QList<int> fits(candidates.size(), 0);
    // Counts only the captions of the chosen kind, as the closing row shows the fits out of this
    // number.
    int measured = 0;
    for (const Caption& caption : captions) {
        if (caption.serif != serif) {
            continue;
        }
        ++measured;
        // A part of a pixel does not count as room. For btn_SortU 2775 twips give 185 px, less 8
        // for the button 177; at a scale of 1.25 it is 231.25, rounded down to 231, less 8 is 223.
        // The allowance itself is not scaled.
        const double room_w = std::floor(caption.width_twips / 15.0 * dpi_scale) - caption.taken_px;
        // 255 twips are 17 px, and 344 twips are 22.9 px, of which 22 count.
        const double room_h = std::floor(caption.height_twips / 15.0 * dpi_scale);
        QString style;
        // The letters add up, so bold with underline prints "bu"; a caption with no style prints
        // "r".
        if (caption.style & bold)
            style += QLatin1Char('b');
        if (caption.style & italic)
            style += QLatin1Char('i');
        if (caption.style & underline)
            style += QLatin1Char('u');
        out << "| " << caption.form << " | " << caption.control << " | «"
            << QString::fromUtf8(caption.text).trimmed() << "» | " << caption.points << " | "
            << (style.isEmpty() ? QStringLiteral("r") : style) << " | " << room_w << "×" << room_h
            << " |";
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            QFont f = font_for(candidates[i], caption);
            // The form's sizes are for 96 dpi; at another DPI the font grows with the box.
            f.setPointSizeF(caption.points * dpi_scale);
            const QFontMetricsF m(f);
            const QString text = QString::fromUtf8(caption.text);
            // The rectangle is as wide as the room but far taller than any caption needs, so the
            // height that comes back shows how many lines the wrapping takes. Wrapping breaks only
            // between words, so a word longer than the room still makes the result wider than the
            // room.
            const QRectF needed =
                m.boundingRect(QRectF(0, 0, room_w, 10000), Qt::AlignLeft | Qt::TextWordWrap, text);
            // The width without wrapping is what gets printed. It can be larger than the room and
            // still stand beside a ✓ when the caption fits on several lines.
            const double one_line = m.horizontalAdvance(text);
            // Both directions have to fit: wrapping may solve the width and then run out of
            // height.
            const bool ok = needed.width() <= room_w && needed.height() <= room_h;
            if (ok) {
                ++fits[i];
            }
            out << ' ' << QString::number(one_line, 'f', 0);
            // One line need not be exactly one line spacing high, so the limit lies halfway to
            // two. With a spacing of 13 px, 13 stays under 19.5 and prints nothing, while 26 is
            // over it and prints 2 lines.
            if (needed.height() > m.lineSpacing() * 1.5) {
                out << " (" << qRound(needed.height() / m.lineSpacing()) << " lines)";
            }
            out << (ok ? " ✓" : " ✗") << " |";
        }
        out << '\n';
    }
    // The label and five empty cells fill the six fixed columns, so that the totals stand under
    // their candidates.
    out << "| **fit** | | | | | |";
    for (const int n : fits) {
        out << " **" << n << " of " << measured << "** |";
    }
    out << '\n';
    return 0;
}
