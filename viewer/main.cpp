// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "viewer_window.h"

// kvadriga-viewer FILE: shows one text file; started by unsold on the statement it wrote.
int main(int argc, char** argv) {
    return run_program(argc, argv, viewer_program(), start_viewer_window);
}
