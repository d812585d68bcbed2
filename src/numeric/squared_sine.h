#pragma once

/// sin(pi t) squared for t in 0..1, to float precision and exactly 0 at both ends. For a float or a vector of floats.
template <class V>
V SquaredSine(V t) {
    // The series of cos(pi u), with its two nearest zeros factored out.
    const V u = t - 0.5f, v = u * u;
    const V rest = (1.0f - 0.9348022f * v) + v * v * (0.3195033f + v * (0.0062210f * v - 0.0572495f));
    const V cosine = (1.0f - 4.0f * v) * rest;
    return cosine * cosine;
}
