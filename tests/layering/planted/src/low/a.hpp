/*
 * Holds a plain struct of two integers, with no behaviour.
 */
#pragma once

struct A { int v[2]; };
