#pragma once

// The rent posting: one month of a rent contract posted into the book the firm keeps.
