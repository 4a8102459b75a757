#include "main_window.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    return run_main_window<MW>(argc, argv);
}
