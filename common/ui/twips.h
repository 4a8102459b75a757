#pragma once

// Form geometry is given in twips; 15 twips make one pixel at 96 dpi (4305 twips is 287 px).
constexpr int twips(int value) {
    return (value + 7) / 15;
}
