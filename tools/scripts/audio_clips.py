#!/usr/bin/env python3
"""Writes the game's sound clips into the bundle "Audio": the screens' taps and chimes, the
toy-making steps' loops and squishes, the victory jingle and the background music. Every
clip is synthesised here from plain math (no recordings), mono at 22050 Hz, and encoded as
OGG Vorbis with oggenc (Debian's vorbis-tools); a clip so short that its WAV is smaller
stays a WAV.

    tools/scripts/audio_clips.py assets          # writes assets/bundles/Audio/<name>.ogg|wav
    tools/scripts/audio_clips.py assets --check  # the same, then prints each clip's levels

The output is the same on every run (fixed seeds, fixed encoder serials). Only this script
needs oggenc; the build and the tests read the committed files.

Levels: one-shot effects peak near -3 dBFS, the loops that run under a held finger near
-6 dBFS, the music near -14 dBFS, so that a tap or a held sound over the music does not
clip the mix. The levels are measured on what the encoder gives back: a clip whose decoded
peak comes out above its mark is encoded again a little quieter. Loops and the
music are rendered circularly (what rings past the end comes in again at the start), so
they repeat without a seam.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

SR = 22050
TAU = 2 * math.pi
NYQUIST_SAFE = SR * 0.45

ONE_SHOT_DB = -3.0
LOOP_DB = -6.0
MUSIC_DB = -14.0


# ---------------------------------------------------------------------------------------------
# Building blocks. Signals are lists of floats at SR.

def n_of(seconds):
    return int(round(seconds * SR))


def zeros(seconds):
    return [0.0] * n_of(seconds)


def rng_for(name):
    return random.Random(zlib.crc32(name.encode()))


def mix_into(dst, src, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds src into dst from at_seconds on; with wrap, what passes the end starts over."""
    start = n_of(at_seconds)
    n = len(dst)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += s * gain


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def tone(seconds, freq, partials=((1.0, 1.0, 1.0),), attack=0.004, decay=0.3, vibrato=(0.0, 0.0), release=0.01):
    """A tone of partials (ratio, amplitude, decay scale): each partial dies away
    exponentially with time constant decay / scale (scale 0: it holds); freq may be a
    function of time. A loop's steady tone takes no release, or it would dip at the seam."""
    n = n_of(seconds)
    out = [0.0] * n
    phase = 0.0
    vib_rate, vib_depth = vibrato
    rel = n_of(release)
    for i in range(n):
        t = i / SR
        f = freq(t) if callable(freq) else freq
        if vib_depth:
            f *= 1 + vib_depth * math.sin(TAU * vib_rate * t)
        phase += TAU * f / SR
        s = 0.0
        for ratio, amp, scale in partials:
            if ratio * f < NYQUIST_SAFE:  # a partial past the limit would fold back as a false tone
                s += amp * math.sin(ratio * phase) * math.exp(-t * scale / decay)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if rel and i > n - rel:
            env *= (n - i) / rel
        out[i] = s * env
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_of(seconds))]


class Svf:
    """State-variable filter (trapezoidal); cutoff and resonance may change every sample."""

    def __init__(self):
        self.ic1 = 0.0
        self.ic2 = 0.0

    def run(self, x, cutoff, q=0.707):
        g = math.tan(math.pi * min(cutoff, SR * 0.45) / SR)
        k = 1.0 / q
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = x - self.ic2
        v1 = a1 * self.ic1 + a2 * v3
        v2 = self.ic2 + a2 * self.ic1 + a3 * v3
        self.ic1 = 2 * v1 - self.ic1
        self.ic2 = 2 * v2 - self.ic2
        return v2, v1, x - k * v1 - v2  # low, band, high


def filtered(sig, cutoff, q=0.707, mode=1, circular=False):
    """mode 0 low, 1 band, 2 high; cutoff may be a function of the sample's time. A
    circular pass runs the signal twice and keeps the second run, so a loop's filter state
    at its start is the state at its end."""
    f = Svf()
    passes = 2 if circular else 1
    out = [0.0] * len(sig)
    for p in range(passes):
        for i, x in enumerate(sig):
            c = cutoff(i / SR) if callable(cutoff) else cutoff
            y = f.run(x, c, q)[mode]
            if p == passes - 1:
                out[i] = y
    return out


def envelope(sig, fn):
    return [s * fn(i / SR) for i, s in enumerate(sig)]


def pluck(seconds, note, rng, brightness=0.5, damping=0.996):
    """A plucked string (a delay line with a loss filter; fractional length by an allpass)."""
    period = SR / midi_hz(note)
    length = int(period - 0.5)
    frac = period - 0.5 - length
    coef = (1 - frac) / (1 + frac)
    line = [rng.uniform(-1, 1) for _ in range(length)]
    # A softer pick: the starting noise smoothed.
    for _ in range(int(3 * (1 - brightness)) + 1):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(length)]
    out = [0.0] * n_of(seconds)
    ap_x = ap_y = 0.0
    idx = 0
    prev = 0.0
    for i in range(len(out)):
        x = line[idx]
        y = coef * x + ap_x - coef * ap_y
        ap_x, ap_y = x, y
        out[i] = y
        line[idx] = damping * 0.5 * (x + prev)
        prev = x
        idx = (idx + 1) % length
    rel = n_of(0.02)
    for i in range(max(0, len(out) - rel), len(out)):
        out[i] *= (len(out) - i) / rel
    return out


def reverb(sig, wet=0.2, room=0.8, circular=False, tail=0.0):
    """A small room (four combs, two allpasses). Circular: the tail wraps into the start."""
    combs = [int(SR * d) for d in (0.0297, 0.0371, 0.0411, 0.0437)]
    allpasses = [int(SR * d) for d in (0.005, 0.0017)]
    src = list(sig) + [0.0] * n_of(tail)
    n = len(src)
    passes = 2 if circular else 1
    bufs = [[0.0] * d for d in combs]
    lows = [0.0] * len(combs)
    abufs = [[0.0] * d for d in allpasses]
    idx = [0] * len(combs)
    aidx = [0] * len(allpasses)
    out = [0.0] * n
    for p in range(passes):
        for i in range(n):
            x = src[i]
            s = 0.0
            for c in range(len(combs)):
                b = bufs[c]
                y = b[idx[c]]
                lows[c] = y * 0.7 + lows[c] * 0.3
                b[idx[c]] = x + lows[c] * room
                idx[c] = (idx[c] + 1) % len(b)
                s += y
            s *= 0.25
            for a in range(len(allpasses)):
                b = abufs[a]
                y = b[aidx[a]]
                b[aidx[a]] = s + y * 0.5
                aidx[a] = (aidx[a] + 1) % len(b)
                s = y - s * 0.5
            if p == passes - 1:
                out[i] = x * (1 - wet) + s * wet
    return out


def fade_edges(sig, fade_in=0.002, fade_out=0.01):
    n = len(sig)
    a, b = n_of(fade_in), n_of(fade_out)
    for i in range(min(a, n)):
        sig[i] *= i / a
    for i in range(min(b, n)):
        sig[n - 1 - i] *= i / b
    return sig


def dc_free(sig, circular=False):
    """Removes the offset (a gentle high pass at 20 Hz)."""
    return filtered(sig, 20.0, 0.707, 2, circular)


def normalized(sig, db):
    peak = max(abs(s) for s in sig) or 1.0
    g = 10 ** (db / 20.0) / peak
    return [s * g for s in sig]


def grains(seconds, rng, rate, grain, cutoff, q, shape=None, wrap=True):
    """Short filtered noise bursts at random times (about `rate` a second); shape(t) scales
    the rate over the clip. Used for crackle, grit and sprinkles."""
    out = zeros(seconds)
    n = len(out)
    t = 0.0
    while t < seconds:
        t += rng.expovariate(rate)
        if t >= seconds:
            break
        if shape and rng.random() > shape(t):
            continue
        length = grain * rng.uniform(0.5, 1.5)
        amp = rng.uniform(0.2, 1.0) ** 2
        c = cutoff * rng.uniform(0.7, 1.4)
        burst = filtered(noise(length, rng), c, q, 1)
        burst = envelope(burst, lambda u, L=length: math.exp(-5 * u / L))
        mix_into(out, burst, t, amp, wrap)
    return out


# ---------------------------------------------------------------------------------------------
# Interface sounds (one-shots).

def clip_button(rng):
    # A soft round pop: a sine that drops in pitch, with a breath of click.
    body = tone(0.12, lambda t: 380 + 520 * math.exp(-t / 0.012), ((1, 1, 1), (2, 0.15, 2)), 0.001, 0.035)
    click = envelope(filtered(noise(0.01, rng), 3000, 1.0, 1), lambda t: math.exp(-t / 0.002))
    out = body[:]
    mix_into(out, click, 0, 0.3)
    return out


def clip_buttonset(rng):
    # Tick-tock of a little wooden toy: two resonant knocks.
    out = zeros(0.16)
    for at, f in ((0.0, 1250), (0.055, 1650)):
        knock = tone(0.09, f, ((1, 1, 1), (2.7, 0.3, 2.5)), 0.0008, 0.018)
        wood = envelope(filtered(noise(0.02, rng), f, 4, 1), lambda t: math.exp(-t / 0.004))
        mix_into(out, knock, at, 1.0)
        mix_into(out, wood, at, 0.4)
    return out


def bell(seconds, note, decay=0.5, bright=1.0):
    f = midi_hz(note)
    return tone(seconds, f, ((1, 1, 1), (2.0, 0.35 * bright, 1.8), (3.0, 0.18 * bright, 3), (4.16, 0.1 * bright, 4.5)),
                0.002, decay)


def marimba(seconds, note, decay=0.35):
    return tone(seconds, midi_hz(note), ((1, 1, 1), (3.93, 0.22, 4), (9.2, 0.05, 9)), 0.002, decay)


def clip_next(rng):
    # A bright two-note rise: this part is done, on to the next.
    out = zeros(0.6)
    mix_into(out, bell(0.5, 79, 0.18), 0.0, 0.8)   # G5
    mix_into(out, bell(0.48, 86, 0.22), 0.09, 1.0)  # D6
    return reverb(out, 0.15)[:len(out)]


def clip_diy(rng):
    # A bubbly upward bloop with a sparkle on top: off to the making table.
    out = zeros(0.42)
    sweep = tone(0.3, lambda t: 280 * (1 + 3 * (t / 0.3) ** 2), ((1, 1, 1), (2, 0.2, 1)), 0.003, 0.12)
    sweep = envelope(sweep, lambda t: min(1.0, t / 0.03))
    mix_into(out, sweep, 0.0, 0.7)
    mix_into(out, bell(0.3, 96, 0.07), 0.16, 0.35)
    mix_into(out, bell(0.25, 100, 0.06), 0.22, 0.25)
    return out


def clip_click3(rng):
    # A small wooden click for picking a part.
    out = tone(0.1, 2100, ((1, 1, 1), (1.5, 0.3, 1.5)), 0.0005, 0.012)
    mix_into(out, tone(0.1, 520, ((1, 1, 1),), 0.001, 0.02), 0, 0.6)
    return out


def clip_colorselete(rng):
    # A droplet: a quick upward glide, round and wet.
    return tone(0.16, lambda t: 520 + 1100 * (1 - math.exp(-t / 0.025)), ((1, 1, 1), (2, 0.1, 2)), 0.002, 0.04)


def clip_menuselete(rng):
    # A warm plucked pair: this toy, please.
    out = zeros(0.55)
    mix_into(out, pluck(0.5, 67, rng, 0.6, 0.993), 0.0, 0.8)  # G4
    mix_into(out, pluck(0.5, 74, rng, 0.6, 0.993), 0.035, 0.7)  # D5
    mix_into(out, bell(0.4, 86, 0.1, 0.5), 0.05, 0.25)
    return out


def clip_close(rng):
    # A falling soft pop.
    return tone(0.16, lambda t: 260 + 520 * math.exp(-t / 0.03), ((1, 1, 1), (2, 0.12, 2)), 0.002, 0.04)


def clip_victory(rng):
    # A cheerful jingle: a rising arpeggio, a bright chord, sparkles, and a soft landing.
    out = zeros(2.4)
    for i, note in enumerate((72, 76, 79, 84)):  # C5 E5 G5 C6
        mix_into(out, marimba(0.5, note, 0.2), 0.09 * i, 1.0)
        mix_into(out, bell(0.4, note + 12, 0.12, 0.5), 0.09 * i, 0.3)
    at = 0.42
    for note in (72, 76, 79, 84):
        mix_into(out, marimba(1.6, note, 0.6), at, 0.4)
        mix_into(out, pluck(1.8, note - 12, rng, 0.5, 0.997), at, 0.25)
    mix_into(out, tone(0.8, midi_hz(48), ((1, 1, 1), (2, 0.4, 1.5), (3, 0.15, 2)), 0.005, 0.25), at, 0.5)
    for _ in range(9):
        note = rng.choice((91, 96, 100, 103, 108))
        mix_into(out, bell(0.3, note, 0.06, 0.4), at + rng.uniform(0.05, 0.9), rng.uniform(0.12, 0.25))
    out = reverb(out, 0.22, 0.78)
    return envelope(out, lambda t: 1.0 if t < 1.9 else max(0.0, (2.4 - t) / 0.5))


def clip_get(rng):
    # A sparkly little reward: four bells up, quick.
    out = zeros(0.8)
    for i, note in enumerate((79, 83, 86, 91)):  # G5 B5 D6 G6
        mix_into(out, bell(0.6, note, 0.18), 0.055 * i, 0.7 + 0.1 * i)
    for _ in range(5):
        mix_into(out, bell(0.2, rng.choice((98, 103, 107)), 0.04, 0.3), rng.uniform(0.2, 0.5), 0.15)
    return reverb(out, 0.18)[:len(out)]


# ---------------------------------------------------------------------------------------------
# Toy-making loops (played while a finger is held; rendered circularly).

def bubble(rng, f0, length):
    # A bubble: a sine whose pitch rises as it closes, dying fast.
    rise = rng.uniform(2.0, 5.0)
    return tone(length, lambda t: f0 * (1 + rise * t / length), ((1, 1, 1),), 0.001, length * 0.35)


def clip_water(rng):
    # Pouring: a soft rush of water with bubbles that come and go.
    secs = 2.0
    rush = filtered(noise(secs, rng), lambda t: 900 + 250 * math.sin(TAU * t / secs * 3), 0.9, 1, True)
    rush = filtered(rush, 2500, 0.707, 0, True)
    out = [s * 0.45 for s in rush]
    t = 0.0
    while t < secs:
        t += rng.expovariate(38)
        f0 = rng.uniform(350, 1300)
        mix_into(out, bubble(rng, f0, rng.uniform(0.02, 0.06)), t % secs, rng.uniform(0.15, 0.6), True)
    out = dc_free(out, True)
    return reverb(out, 0.15, 0.7, True)


def clip_break(rng):
    # The wrapper tearing: paper crackle, clustered, over a faint crinkle.
    secs = 1.6
    clusters = lambda t: 0.35 + 0.65 * (0.5 + 0.5 * math.sin(TAU * t / secs * 4)) ** 2
    crack = grains(secs, rng, 260, 0.006, 3200, 1.2, clusters)
    crinkle = grains(secs, rng, 900, 0.002, 5500, 0.8)
    out = [a + 0.25 * b for a, b in zip(crack, crinkle)]
    return dc_free(out, True)


def clip_stirringcolor(rng):
    # Stirring thick paint: a round swish that circles, with soft squelches.
    secs = 2.0
    swish = filtered(noise(secs, rng), lambda t: 700 + 400 * math.sin(TAU * t / secs * 2), 2.0, 1, True)
    swish = envelope(swish, lambda t: 0.55 + 0.45 * math.sin(TAU * t / secs * 2 - 1.0) ** 2)
    out = [s * 0.8 for s in swish]
    for k in range(4):
        squelch = tone(0.12, lambda t: 180 + 140 * math.sin(math.pi * t / 0.12), ((1, 1, 1), (2, 0.3, 1)), 0.01, 0.05)
        mix_into(out, squelch, k * secs / 4 + rng.uniform(0, 0.1), 0.5, True)
    return dc_free(out, True)


def clip_hairdryer(rng):
    # A small, quiet dryer: airy fan noise over a soft motor hum.
    secs = 2.0
    air = filtered(noise(secs, rng), 1800, 0.6, 0, True)
    air = filtered(air, 250, 0.707, 2, True)
    hum = tone(secs, 120, ((1, 0.5, 0), (2, 0.35, 0), (3, 0.15, 0), (6.5, 0.05, 0)), 0, 1.0, release=0)
    out = [a * 0.8 + h * 0.25 for a, h in zip(air, hum)]
    return dc_free(out, True)


def clip_ultraviolet_rays(rng):
    # The printing lamp: a gentle shimmering hum with a breath of air.
    secs = 2.0
    out = zeros(secs)
    for f, a in ((220, 0.35), (440, 0.3), (441, 0.3), (660, 0.12), (1320.5, 0.06)):  # whole cycles per loop
        mix_into(out, tone(secs, f, ((1, 1, 0),), 0, 1.0, release=0), 0, a)
    out = envelope(out, lambda t: 0.8 + 0.2 * math.sin(TAU * t / secs * 4))
    air = filtered(noise(secs, rng), 4000, 0.8, 1, True)
    out = [o + 0.12 * a for o, a in zip(out, air)]
    return dc_free(out, True)


def scribble(secs, rng, strokes, centre, q, grit=0.0):
    # Felt on paper: noise through a band, in strokes that swell and fade.
    body = filtered(noise(secs, rng), lambda t: centre * (1 + 0.15 * math.sin(TAU * t / secs * strokes)), q, 1, True)
    body = envelope(body, lambda t: 0.25 + 0.75 * math.sin(math.pi * ((t / secs * strokes) % 1.0)) ** 2)
    if grit:
        g = grains(secs, rng, 400, 0.002, centre * 1.6, 1.0)
        body = [b + grit * x for b, x in zip(body, g)]
    return dc_free(body, True)


def clip_pen(rng):
    return scribble(1.2, rng, 5, 2600, 1.5)


def clip_pencolor(rng):
    # A soft brush: slower strokes, lower and wider, with a little bristle grit.
    return scribble(1.6, rng, 4, 1400, 0.9, 0.25)


def clip_smooth(rng):
    # Wiping with a cloth: two long back-and-forth swells.
    secs = 2.0
    out = filtered(noise(secs, rng), lambda t: 900 + 350 * math.sin(TAU * t / secs * 2), 0.8, 1, True)
    out = filtered(out, 3000, 0.707, 0, True)
    out = envelope(out, lambda t: 0.2 + 0.8 * math.sin(math.pi * ((t / secs * 2) % 1.0)) ** 1.5)
    return dc_free(out, True)


def clip_pen2(rng):
    # Sprinkling powder: a soft shaker hiss full of tiny grains.
    secs = 1.5
    shake = lambda t: 0.4 + 0.6 * math.sin(math.pi * ((t / secs * 3) % 1.0))
    sand = grains(secs, rng, 700, 0.0015, 6500, 1.5, shake)
    hiss = filtered(noise(secs, rng), 5000, 0.7, 1, True)
    hiss = envelope(hiss, shake)
    out = [a + 0.15 * b for a, b in zip(sand, hiss)]
    return dc_free(out, True)


def clip_tear(rng):
    # Peeling tape: a dense zippy crackle, brighter and finer than paper.
    secs = 1.2
    zips = lambda t: 0.5 + 0.5 * math.sin(math.pi * ((t / secs * 3) % 1.0))
    rip = grains(secs, rng, 1400, 0.0025, 2400, 3.0, zips)
    out = dc_free(rip, True)
    return filtered(out, 6000, 0.707, 0, True)


def clip_power(rng):
    # Pressing the tape flat: a low rubbery creak in slow pushes.
    secs = 1.6
    out = zeros(secs)
    pushes = 2
    pulse_rate = 38.0  # creak clicks per second, a whole number per loop
    for k in range(int(secs * pulse_rate)):
        t = k / pulse_rate
        click = tone(0.03, 160 + 60 * math.sin(TAU * t / secs * pushes), ((1, 1, 1), (2, 0.5, 2), (3, 0.25, 3)), 0.001, 0.008)
        mix_into(out, click, t, 1.0, True)
    out = filtered(out, 900, 1.2, 1, True)
    out = envelope(out, lambda t: 0.3 + 0.7 * math.sin(math.pi * ((t / secs * pushes) % 1.0)) ** 2)
    return dc_free(out, True)


def clip_roll(rng):
    # Rolling the tape up: a soft rumble with a gentle bump each turn.
    secs = 1.6
    rumble = filtered(noise(secs, rng), 260, 0.9, 0, True)
    rumble = filtered(rumble, 60, 0.707, 2, True)
    out = [r * 1.6 for r in rumble]
    for k in range(4):
        bump = tone(0.12, lambda t: 110 * math.exp(-t / 0.1), ((1, 1, 1), (2, 0.3, 1.5)), 0.004, 0.04)
        mix_into(out, bump, k * secs / 4, 0.5, True)
    rustle = grains(secs, rng, 120, 0.004, 1800, 1.0)
    out = [o + 0.3 * r for o, r in zip(out, rustle)]
    return dc_free(out, True)


# ---------------------------------------------------------------------------------------------
# Squeezing the toy.

def squish(rng, seconds, high, low, body_hz, wet=1.0):
    # A squelch: noise whose band falls from high to low, under a soft rubbery blip.
    wobble = rng.uniform(0.8, 1.2)
    band = filtered(noise(seconds, rng), lambda t: low + (high - low) * math.exp(-t / (seconds * 0.3 * wobble)), 2.5, 1)
    band = envelope(band, lambda t: min(1.0, t / 0.006, (seconds - t) / 0.03) * math.exp(-t / (seconds * 0.3)))
    blip = tone(seconds, lambda t: body_hz * (1.25 - 0.5 * min(1.0, t / seconds)), ((1, 1, 1), (2, 0.25, 1.5)), 0.004,
                seconds * 0.25)
    out = [b * 0.8 * wet + s for b, s in zip(band, blip)]
    return dc_free(out)


def clip_damage(rng):
    # The toy lands: a soft thud and a squish.
    out = tone(0.4, lambda t: 55 + 85 * math.exp(-t / 0.05), ((1, 1, 1), (2, 0.4, 1.5), (3, 0.15, 2)), 0.002, 0.09)
    mix_into(out, squish(rng, 0.3, 2200, 500, 230), 0.01, 0.6)
    return out


def damage_hit(level):
    # 1-3 light pats, 4-6 firm squeezes, 8 the big squash.
    def make(rng):
        if level <= 3:
            return squish(rng, 0.18, 2600 + 300 * level, 700, 330 - 30 * level, 0.8)
        if level <= 6:
            return squish(rng, 0.3, 2000 + 200 * (level - 3), 450, 240 - 25 * (level - 3), 1.0)
        out = squish(rng, 0.45, 1900, 300, 150, 1.0)
        mix_into(out, tone(0.3, lambda t: 50 + 70 * math.exp(-t / 0.05), ((1, 1, 1), (2, 0.4, 1.5)), 0.002, 0.08), 0, 0.8)
        return out
    return make


def clip_damage7(rng):
    # Held in the hand's grip: slow squelchy squeezes over a soft rubbery creak, never quite
    # still, so that the held loop has no gap.
    secs = 1.6
    out = zeros(secs)
    for k in range(2):
        at = 0.15 + k * secs / 2
        mix_into(out, squish(rng, 0.7, 1500, 350, 170, 1.0), at, 0.9, True)
        mix_into(out, squish(rng, 0.35, 2400, 800, 260, 0.7), at + 0.42, 0.4, True)
    bed = filtered(noise(secs, rng), lambda t: 500 + 200 * math.sin(TAU * t / secs * 2), 2.5, 1, True)
    bed = envelope(bed, lambda t: 0.6 + 0.4 * math.sin(TAU * t / secs * 2 + 1.0))
    creak = grains(secs, rng, 60, 0.01, 700, 2.0)
    out = [o + 0.12 * b + 0.3 * c for o, b, c in zip(out, bed, creak)]
    return dc_free(out, True)


def squeak(f0, shape, seconds):
    # A rubber squeak: a buzzy reed tone that bends, through a nasal band.
    def make(rng):
        def pitch(t):
            u = t / seconds
            if shape == 'up':
                return f0 * (0.85 + 0.35 * u)
            if shape == 'down':
                return f0 * (1.2 - 0.4 * u)
            if shape == 'arch':
                return f0 * (0.9 + 0.35 * math.sin(math.pi * u))
            if shape == 'double':
                return f0 * (1.0 + 0.2 * math.sin(TAU * u))
            return f0 * (1.0 + 0.08 * math.sin(TAU * 14 * t))
        reed = tone(seconds, pitch, tuple((k, 1.0 / k, 0) for k in range(1, 9)), 0.01, 1.0)
        out = filtered(reed, f0 * 2.2, 1.6, 1)
        mix_into(out, reed, 0, 0.25)
        if shape == 'double':
            env = lambda t: math.sin(math.pi * ((t / seconds * 2) % 1.0)) ** 0.7
        else:
            env = lambda t: min(1.0, t / 0.02) * min(1.0, (seconds - t) / 0.05)
        return dc_free(envelope(out, env))
    return make


def clip_pig(rng):
    # A cute little oink-oink: a nasal grunt twice, falling in pitch.
    out = zeros(0.6)
    for at, f in ((0.0, 240), (0.27, 215)):
        length = 0.2
        buzz = tone(length, lambda t, f=f: f * (1.15 - 0.35 * t / length), tuple((k, 1.0 / k, 0) for k in range(1, 12)),
                    0.01, 1.0, (28, 0.03))
        voice = [a + b for a, b in zip(filtered(buzz, 900, 4, 1), filtered(buzz, 1500, 5, 1))]
        voice = envelope(voice, lambda t: math.sin(math.pi * min(1.0, t / length)) ** 0.6)
        mix_into(out, voice, at, 1.0)
    return dc_free(out)


def clip_randomdamage(rng):
    # A cute cartoon "wah-oo": a voiced squeak that bends up and falls, with a wobble.
    secs = 0.55
    pitch = lambda t: 520 * (1 + 0.35 * math.sin(math.pi * min(1.0, t / 0.22))) * (1 - 0.3 * max(0.0, t - 0.22) / 0.33)
    buzz = tone(secs, pitch, tuple((k, 1.0 / k, 0) for k in range(1, 8)), 0.015, 1.0, (9, 0.025))
    formant = lambda t: 1100 + 600 * math.sin(math.pi * min(1.0, t / secs))
    out = filtered(buzz, formant, 3, 1)
    mix_into(out, filtered(buzz, 2600, 6, 1), 0, 0.4)
    out = envelope(out, lambda t: min(1.0, t / 0.03) * min(1.0, (secs - t) / 0.12))
    return dc_free(out)


def clip_momo(rng):
    # A finger dents the toy: a soft, short mop.
    out = tone(0.2, lambda t: 140 + 120 * math.exp(-t / 0.03), ((1, 1, 1), (2, 0.3, 1.5)), 0.003, 0.05)
    mix_into(out, squish(rng, 0.15, 1800, 600, 260, 0.5), 0, 0.5)
    return out


def clip_cut(rng):
    # Scissors: a short metallic snip, with the blades' ring.
    out = zeros(0.3)
    for at, amp in ((0.0, 0.5), (0.07, 1.0)):
        shh = envelope(filtered(noise(0.05, rng), 5500, 1.2, 1), lambda t: math.exp(-t / 0.012))
        ring = tone(0.2, 3150, ((1, 1, 1), (1.62, 0.6, 1.4), (2.41, 0.3, 2)), 0.0005, 0.03)
        mix_into(out, shh, at, amp)
        mix_into(out, ring, at, 0.35 * amp)
    return out


# ---------------------------------------------------------------------------------------------
# The background music: a gentle 8-bar tune at 96 beats a minute, 20 seconds, seamless.

BPM = 96
BEAT = 60.0 / BPM
BARS = 8

CHORDS = [  # (pluck voicing, bass root)
    ((60, 64, 67, 72), 48),  # C
    ((57, 60, 64, 69), 45),  # Am
    ((62, 65, 69, 74), 50),  # Dm
    ((55, 59, 62, 67), 43),  # G
    ((60, 64, 67, 72), 48),  # C
    ((57, 60, 64, 69), 45),  # Am
    ((53, 57, 60, 65), 41),  # F
    ((55, 59, 62, 67), 43),  # G
]

MELODY = [  # per bar: (beat, beats, note)
    [(0, 1, 76), (1, 0.5, 79), (1.5, 0.5, 76), (2, 1, 72), (3, 1, 74)],
    [(0, 1.5, 76), (1.5, 0.5, 72), (2, 1, 69), (3, 1, 72)],
    [(0, 1, 74), (1, 0.5, 77), (1.5, 0.5, 74), (2, 1, 81), (3, 1, 77)],
    [(0, 1.5, 79), (1.5, 0.5, 77), (2, 0.5, 76), (2.5, 0.5, 74), (3, 1, 71)],
    [(0, 1, 76), (1, 0.5, 79), (1.5, 0.5, 84), (2, 1, 83), (3, 1, 79)],
    [(0, 1, 81), (1, 0.5, 79), (1.5, 0.5, 76), (2, 2, 72)],
    [(0, 1, 77), (1, 0.5, 81), (1.5, 0.5, 79), (2, 1, 77), (3, 1, 76)],
    [(0, 1, 74), (1, 1, 79), (2, 2, 74)],
]

ARPEGGIO = (0, 1, 2, 3, 2, 1, 2, 1)


def clip_bgm(rng):
    secs = BARS * 4 * BEAT
    out = [0.0] * n_of(secs)
    for bar in range(BARS):
        t0 = bar * 4 * BEAT
        voicing, root = CHORDS[bar]
        for beat, beats, note in MELODY[bar]:
            length = beats * BEAT
            mix_into(out, marimba(length + 0.6, note, 0.25 + 0.2 * beats), t0 + beat * BEAT, 0.5, True)
        for k, which in enumerate(ARPEGGIO):
            mix_into(out, pluck(0.9, voicing[which], rng, 0.4, 0.994), t0 + k * BEAT / 2, 0.2 + (0.05 if k % 2 == 0 else 0),
                     True)
        for beat, note, beats in ((0, root, 1.5), (2, root + 7, 1.0), (3, root, 1.0)):
            length = beats * BEAT
            bass = tone(length + 0.1, midi_hz(note), ((1, 1, 1), (2, 0.45, 1.5), (3, 0.2, 2)), 0.01, 0.5)
            mix_into(out, bass, t0 + beat * BEAT, 0.35, True)
        for k in range(8):
            shaker = envelope(filtered(noise(0.05, rng), 7000, 0.8, 1), lambda t: math.exp(-t / 0.012))
            mix_into(out, shaker, t0 + (k + 0.5) * BEAT / 2, 0.05 if k % 2 else 0.035, True)
        for beat in (1, 3):
            block = tone(0.08, 1900, ((1, 1, 1), (2.3, 0.3, 2)), 0.0008, 0.015)
            mix_into(out, block, t0 + beat * BEAT, 0.06, True)
    out = dc_free(out, True)
    return reverb(out, 0.22, 0.8, True)


# ---------------------------------------------------------------------------------------------

# name -> (maker, kind). Kinds: "one" (one-shot, under a second), "loop" (played looping while
# a finger is held), "jingle", "music".
CLIPS = {
    # The screens.
    'button': (clip_button, 'one'),
    'Buttonset': (clip_buttonset, 'one'),
    'next': (clip_next, 'one'),
    'diy': (clip_diy, 'one'),
    'click3': (clip_click3, 'one'),
    'colorselete': (clip_colorselete, 'one'),
    'menuselete': (clip_menuselete, 'one'),
    'close': (clip_close, 'one'),
    'victory': (clip_victory, 'jingle'),
    'get': (clip_get, 'one'),
    # The toy-making steps.
    'water': (clip_water, 'loop'),
    'break': (clip_break, 'loop'),
    'stirringcolor': (clip_stirringcolor, 'loop'),
    'hairdryer': (clip_hairdryer, 'loop'),
    'ultraviolet_rays': (clip_ultraviolet_rays, 'loop'),
    'pen': (clip_pen, 'loop'),
    'pen2': (clip_pen2, 'loop'),
    'smooth': (clip_smooth, 'loop'),
    'tear': (clip_tear, 'loop'),
    'power': (clip_power, 'loop'),
    'roll': (clip_roll, 'loop'),
    'pencolor': (clip_pencolor, 'loop'),
    'cut': (clip_cut, 'one'),
    # Squeezing.
    'damage': (clip_damage, 'one'),
    'damage7': (clip_damage7, 'loop'),
    'momo': (clip_momo, 'one'),
    'pig': (clip_pig, 'one'),
    'randomdamage': (clip_randomdamage, 'one'),
    # The music.
    'bgm': (clip_bgm, 'music'),
}
for _level in (1, 2, 3, 4, 5, 6, 8):
    CLIPS['damage%d' % _level] = (damage_hit(_level), 'one')
for _i, (_f0, _shape, _secs) in enumerate(
        ((900, 'up', 0.16), (1150, 'down', 0.18), (1000, 'arch', 0.22), (1300, 'double', 0.26), (800, 'trill', 0.2)), 1):
    CLIPS['qqq_%d' % _i] = (squeak(_f0, _shape, _secs), 'one')

TARGET_DB = {'one': ONE_SHOT_DB, 'jingle': ONE_SHOT_DB, 'loop': LOOP_DB, 'music': MUSIC_DB}
QUALITY = {'one': 2, 'jingle': 2, 'loop': 1, 'music': 1}


def render(name):
    maker, kind = CLIPS[name]
    sig = maker(rng_for(name))
    if kind in ('one', 'jingle'):
        sig = fade_edges(sig)
    return normalized(sig, TARGET_DB[kind]), kind


def wav_bytes(sig):
    frames = b''.join(struct.pack('<h', max(-32767, min(32767, int(round(s * 32767))))) for s in sig)
    header = b'RIFF' + struct.pack('<I', 36 + len(frames)) + b'WAVE'
    header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, SR, SR * 2, 2, 16)
    return header + b'data' + struct.pack('<I', len(frames)) + frames


def oggenc(name, sig, kind, scratch):
    source = os.path.join(scratch, name + '.wav')
    with open(source, 'wb') as f:
        f.write(wav_bytes(sig))
    target = os.path.join(scratch, name + '.ogg')
    subprocess.run(['oggenc', '-Q', '-q', str(QUALITY[kind]), '--serial', str(zlib.crc32(name.encode()) & 0x7fffffff),
                    '-o', target, source], check=True)
    with open(target, 'rb') as f:
        return f.read()


def decoded_peak(ogg, scratch):
    source = os.path.join(scratch, 'probe.ogg')
    with open(source, 'wb') as f:
        f.write(ogg)
    target = os.path.join(scratch, 'probe.wav')
    subprocess.run(['oggdec', '-Q', '-o', target, source], check=True)
    with open(target, 'rb') as f:
        data = f.read()
    at = data.index(b'data') + 8
    samples = struct.unpack('<%dh' % ((len(data) - at) // 2), data[at:at + (len(data) - at) // 2 * 2])
    return max(abs(s) for s in samples) / 32767.0


def encode(name, sig, kind, folder, scratch):
    """Writes the clip as OGG or, when that is no smaller, as WAV; answers the file's name,
    its size and the peak a player hears."""
    mark = 10 ** (TARGET_DB[kind] / 20.0)
    ogg = oggenc(name, sig, kind, scratch)
    peak = decoded_peak(ogg, scratch)
    if peak > mark * 10 ** (0.3 / 20):
        sig = [s * mark / peak for s in sig]
        ogg = oggenc(name, sig, kind, scratch)
        peak = decoded_peak(ogg, scratch)
    wav = wav_bytes(sig)
    keep, ext, drop = (ogg, '.ogg', '.wav') if len(ogg) < len(wav) else (wav, '.wav', '.ogg')
    if ext == '.wav':
        peak = max(abs(s) for s in sig)
    stale = os.path.join(folder, name + drop)
    if os.path.exists(stale):
        os.remove(stale)
    with open(os.path.join(folder, name + ext), 'wb') as f:
        f.write(keep)
    return name + ext, len(keep), peak


def db(x):
    return 20 * math.log10(x) if x > 0 else -999.0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    folder = os.path.join(argv[1], 'bundles', 'Audio')
    check = '--check' in argv
    os.makedirs(folder, exist_ok=True)
    total = 0
    rendered = {}
    with tempfile.TemporaryDirectory() as scratch:
        for name in CLIPS:
            sig, kind = render(name)
            rendered[name] = sig
            file, size, peak = encode(name, sig, kind, folder, scratch)
            total += size
            if check:
                rms = math.sqrt(sum(s * s for s in sig) / len(sig))
                print('%-20s %-6s %5.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %6d bytes' %
                      (file, kind, len(sig) / SR, db(peak), db(rms), size))
    if check:
        # A finger makes one sound at a time over the music: a tap, or a held loop. Two
        # fingers may add both; the mixer clamps what passes full scale.
        music = rendered['bgm']
        def worst(kind):
            return max(max(abs(s) for s in rendered[n]) for n in CLIPS if CLIPS[n][1] == kind)
        print('music + loudest tap:  at most %.1f dBFS' % db(max(abs(s) for s in music) + worst('one')))
        print('music + loudest loop: at most %.1f dBFS' % db(max(abs(s) for s in music) + worst('loop')))
        tap = rendered['click3']
        peak3, loop3 = 0.0, ''
        for loop in (n for n in CLIPS if CLIPS[n][1] == 'loop'):
            under = rendered[loop]
            for offset in range(0, len(music) - len(tap), n_of(0.1)):
                peak = max(abs(music[offset + i] + under[(offset + i) % len(under)] + s) for i, s in enumerate(tap))
                if peak > peak3:
                    peak3, loop3 = peak, loop
        print('music + %s + click3 (two fingers) peaks at %.1f dBFS' % (loop3, db(peak3)))
    print('%d clips, %d bytes in %s' % (len(CLIPS), total, folder))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
