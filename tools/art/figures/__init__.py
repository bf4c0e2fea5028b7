"""Drawings that several sprites share: trees, rocks, buildings, weapons and soldiers."""
