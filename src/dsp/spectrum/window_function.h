#pragma once

/// The analysis windows. All are symmetric; four take a parameter.
enum class TWindowType {
    BlackmanHarris = 0,
    BlackmanNuttall = 1,
    Hann = 2,
    Hamming = 3,
    Triangular = 4,
    Gaussian = 5,  ///< The standard deviation, as a share of half the window.
    Kaiser = 6,    ///< The shape, beta.
    Tukey = 7,     ///< The flat share, 0..1.
    FlatTop = 8,
    Blackman = 9  ///< Alpha; 0.16 gives the classic window.
};

/// Fills `count` values and returns their sum, the window's gain. An unknown type leaves the values as they are.
float FillWindowFunction(float* window, int count, TWindowType type, double parameter);
