#pragma once

#include "Sound.h"

/** The factory sounds, each finished and levelled. Pitched ones are tuned to C, and chords are in C minor. */
namespace zv::content
{
Sound deepKick();
Sound punchKick();
Sound snare();
Sound clap();
Sound rim();
Sound closedHat();
Sound openHat();
Sound ride();
Sound shaker();
Sound tom();
Sound conga();
Sound woodblock();

Sound subBass();
Sound sawBass();
Sound rubberBass();
Sound growlBass();

Sound kalimba();
Sound marimba();
Sound glassBell();
Sound electricPiano();
Sound pluckedString();
Sound flute();
Sound sawStack();
Sound minorStab();

/** Textures repeat without a seam. */
Sound warmPad();
Sound choir();
Sound shimmer();
Sound dust();

/** Loops are two bars long. */
Sound breakLoop();
Sound percussionLoop();
Sound keysLoop();

/** A note of the electric piano, in semitones from middle C, struck with a force of up to 1. */
Signal tineNote (double seconds, double semitones, double force);
} // namespace zv::content
