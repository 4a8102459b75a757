// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dialogs;
class QWidget;

// The five lines of the About message, joined by single carriage returns.
QString about_text();

// Menu item "Про авторов" (F1): the About message with the information icon, OK and the title
// "Об авторах".
void show_about(Dialogs& dialogs, QWidget* parent);
