#pragma once

/*  The settings of a sample row's inserts. The initial values stand for absent attributes.
    Frequencies and the crusher's rate are on the cutoff scale.
*/
namespace zv
{
struct InsertFilterParams
{
    int type = 0; // 0 off, 1 to 6 the ladder modes
    float freq = 70.0f, res = 0.0f, drive = 0.0f;
};

struct InsertPhaserParams
{
    int poles = 8;
    float depth = 1.0f, fback = 0.6f, freqMin = 10.0f, freqMax = 90.0f, position = 0.0f;
};

struct InsertReverbParams
{
    float size = 0.5f, width = 0.7f, damp = 0.5f, mix = 0.4f;
};

struct InsertDelayParams
{
    float time = 50.0f; // milliseconds
    float feedback = 0.6f, mix = 0.5f;
    bool pingpong = false;
};

struct InsertBitcrushParams
{
    float rate = 154.0f;
};
} // namespace zv
